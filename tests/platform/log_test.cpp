/*
 * Checks that whatever text reaches the log comes out as one readable line of limited length.
 * ForTrace escapes and shortens a single value for quoting, while TraceLine and Log::Write do the
 * same for a whole line without escaping a second time. The kept lines, the file, stderr and the
 * tap must all agree, and the scene graph's own traces are tried with awkward object names.
 */
#include "platform/log.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/scene_graph.h"
#include "support/platform/temp_dir.h"
#include "support/platform/unsafe_text.h"

namespace platform {
namespace {

TEST(LogTest, OutsideTextNeverBreaksATraceLine) {
  // Control characters, line separators, direction marks and broken UTF-8 are escaped byte by
  // byte, while ordinary letters and the no-break space pass through. The NUL case needs its
  // explicit length of 5, or the string would end at the NUL. The "evil" literal is split because
  // its first letter would otherwise be read as part of the hex escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ann", "Ann"},
      {"Ann\nprofiles: forged", "Ann\\nprofiles: forged"},
      {"a\r\tb", "a\\r\\tb"},
      {"back\\slash", "back\\\\slash"},
      {"bell\x07 esc\x1b del\x7f", "bell\\x07 esc\\x1b del\\x7f"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"next\xc2\x85line", "next\\xc2\\x85line"},
      {"sep\xe2\x80\xa8par\xe2\x80\xa9", "sep\\xe2\\x80\\xa8par\\xe2\\x80\\xa9"},
      {"Ünïcødé 名前 \xc2\xa0", "Ünïcødé 名前 \xc2\xa0"},
      {"cut\xc2", "cut\\xc2"},
      {"Ann\xe2\x80\xae"
       "evil",
       "Ann\\xe2\\x80\\xaeevil"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ForTrace(in), out) << out;
  EXPECT_EQ(ForTrace(std::filesystem::path("dir\n/x")), "dir\\n/x");
}

TEST(LogTest, ALogOpenedAtConstructionWritesItsFirstLineToTheFileAndStderr) {
  testing_support::TempDir dir;
  // The test does not create the "data" folder, so opening the log has to.
  const std::filesystem::path file = dir.path() / "data" / "hog.log";
  ::testing::internal::CaptureStderr();
  {
    // The inner scope ends the log before stderr and the file are read back.
    Log log(file, true);
    log.Write("store: first line");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "store: first line\n");
  EXPECT_EQ(ReadFile(file), "store: first line\n");
}

// Whatever a message holds, each output (the kept lines, the file, stderr,
// the tap) gets one printable line with the character escaped.
TEST(LogTest, EveryMessageIsOneEscapedLineOnEveryOutput) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "hog.log";
  std::vector<std::string> expected;
  std::vector<std::string> tapped;
  ::testing::internal::CaptureStderr();
  {
    Log log(file, true);
    // The tap is given a view, so the text is copied into a string that outlives the call.
    log.SetTap([&tapped](std::string_view line) { tapped.emplace_back(line); });
    for (const testing_support::UnsafeText& t : testing_support::UnsafeTexts()) {
      log.Write("scene: a" + t.raw + "b");
      expected.push_back("scene: a" + t.escaped + "b");
    }
    EXPECT_EQ(log.Lines(), expected);
  }
  std::string all;
  for (const std::string& line : expected) {
    EXPECT_TRUE(testing_support::AllPrintableAscii(line)) << line;
    // The file and stderr end their lines with a newline; the kept lines and the tap carry none.
    all += line + "\n";
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), all);
  EXPECT_EQ(ReadFile(file), all);
  EXPECT_EQ(tapped, expected);
}

// Text that went through ForTrace is written as it stands, accented names
// stay readable, and each unsafe character is escaped once however it came.
TEST(LogTest, EscapedTextIsNotEscapedAgainAndUtf8StaysAsItIs) {
  Log log;
  const std::string names = "Ünïcødé 名前 \xc2\xa0 😀";
  log.Write(names);
  for (const testing_support::UnsafeText& t : testing_support::UnsafeTexts()) {
    // ForTrace doubles a backslash, but Write and TraceLine leave it alone. If they doubled it
    // too, the escapes in quoted text would grow at each step.
    const std::string quoted = ForTrace("back\\slash " + t.raw);
    EXPECT_EQ(quoted, "back\\\\slash " + t.escaped);
    log.Write(quoted);
    EXPECT_EQ(log.Lines().back(), quoted);
    EXPECT_EQ(TraceLine(quoted), quoted);
  }
  EXPECT_EQ(log.Lines().front(), names);
}

TEST(LogTest, LongValuesAndLinesAreCutSayingHowLongTheyWere) {
  const std::string huge(2'000'000, 'x');
  const std::string value = ForTrace(huge);
  EXPECT_LE(value.size(), kMaxTraceValueChars);
  EXPECT_TRUE(value.starts_with("xxxx"));
  EXPECT_TRUE(value.ends_with(" ... (cut; 2000000 bytes in all)")) << value;

  const std::string list = ForTrace(Value(std::vector<int>(1'000'000, 1)));
  EXPECT_LE(list.size(), kMaxTraceValueChars);
  EXPECT_TRUE(list.starts_with("[1,1,1,"));
  // The length given is that of the full text: 1000000 digits, 999999 commas and 2 brackets make
  // 2000001.
  EXPECT_TRUE(list.ends_with(" ... (cut; 2000001 bytes in all)")) << list;
  EXPECT_EQ(ForTrace(Value{{"task", "x\nFORGED"}, {"object", "y\u2028"}}),
            R"({"object":"y\xe2\x80\xa8","task":"x\nFORGED"})");

  Log log;
  log.Write("puzzle: bad saved state " + huge);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_LE(log.Lines()[0].size(), kMaxTraceLineChars);
  // The message before the long value is 24 characters, so 2000000 + 24 bytes are reported.
  EXPECT_TRUE(log.Lines()[0].ends_with(" ... (cut; 2000024 bytes in all)")) << log.Lines()[0];

  // A cut never splits an escape or a character.
  for (const std::string unit : {"\x1b", "\xc3\xa9", "\xe2\x80\xa8", "\\"}) {
    std::string many;
    for (int i = 0; i < 5000; ++i) many += unit;
    const std::string cut = TraceLine(ForTrace(many));
    const std::string kept = cut.substr(0, cut.find(" ... (cut; "));
    // The escaped form of one unit, for example 4 characters for \x1b and 12 for the three-byte
    // separator. What is left after the cut must be a whole number of these.
    const std::string one = ForTrace(unit);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.size() % one.size(), 0u) << kept;
    for (std::size_t at = 0; at < kept.size(); at += one.size())
      EXPECT_EQ(kept.substr(at, one.size()), one);
  }
}

// The scene graph's traces quote the names they were given (the create
// trace names the new object and its parent): a forged name stays inside.
TEST(LogTest, TheSceneGraphsTracesQuoteForgedNamesInOneLine) {
  Log log;
  SceneGraph scene(log);
  for (const testing_support::UnsafeText& t : testing_support::UnsafeTexts()) {
    // Each round starts with an empty log, so index 0 is this round's create trace.
    log.Clear();
    const std::string name = "deploy_inv_ipsedativesachet" + t.raw + "FORGED_plus";
    // The parent does not exist, which makes Create trace both names. SetNum on the same name adds
    // the second line.
    scene.Create(ObjectKind::Spr, name, "nowhere" + t.raw);
    scene.SetNum(name, Num::alp, 1.0);
    ASSERT_EQ(log.Lines().size(), 2u) << t.escaped;
    EXPECT_EQ(log.Lines()[0], "scene: create deploy_inv_ipsedativesachet" + t.escaped +
                                  "FORGED_plus under: no object 'nowhere" + t.escaped + "'");
    for (const std::string& line : log.Lines())
      EXPECT_TRUE(testing_support::AllPrintableAscii(line)) << line;
  }
}

}  // namespace
}  // namespace platform
