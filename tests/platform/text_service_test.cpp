/*
 * Checks how TextService maps a game font name onto a font file and measures text with it. Tests
 * that pass only a log rely on the DejaVu files the service finds by itself. Two tests pass a
 * temporary folder instead, one empty and one with a single copied font, to control what the
 * lookup can find. The word "estimated" in the log tells whether a size came from a font file or
 * from the fallback.
 */
#include "platform/text_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

namespace platform {
namespace {

constexpr const char* kFont = "assets/fonts/lora_regular";

TEST(TextServiceTest, MapsFontNamesOntoDejaVuFiles) {
  Log log;
  TextService text(log);
  struct Case {
    const char* font;
    const char* file;
  };
  // Only "bold" and "serif" make a difference here, in upper or lower case. Other family names,
  // and the empty name, end at the regular sans file.
  const Case cases[] = {
      {kFont, "DejaVuSans.ttf"},
      {"assets/fonts/arial_bold", "DejaVuSans-Bold.ttf"},
      {"assets/fonts/Serif_Regular", "DejaVuSerif.ttf"},
      {"assets/fonts/serif_BOLD", "DejaVuSerif-Bold.ttf"},
      {"", "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) {
    const auto file = text.FontFile(c.font);
    ASSERT_TRUE(file.has_value()) << c.font;
    EXPECT_EQ(file->filename(), c.file) << c.font;
  }
}

TEST(TextServiceTest, MeasuresWithTheRealFont) {
  Log log;
  TextService text(log);
  const Vec2 narrow = text.Measure(kFont, 20, "iiii");
  const Vec2 wide = text.Measure(kFont, 20, "WWWW");
  // Estimated metrics would give both the same width.
  EXPECT_GT(narrow.x, 0.0);
  EXPECT_LT(narrow.x * 2, wide.x);
  EXPECT_FALSE(log.Contains("estimated"));
}

TEST(TextServiceTest, SizesGrowWithTextAndFontSize) {
  Log log;
  TextService text(log);
  const Vec2 short_text = text.Measure(kFont, 20, "Key");
  const Vec2 long_text = text.Measure(kFont, 20, "Key of the crypt");
  const Vec2 big = text.Measure(kFont, 40, "Key");
  EXPECT_GT(long_text.x, short_text.x);
  // Height follows the font size and the number of lines, not the letters, so two single lines of
  // one size are equally high.
  EXPECT_EQ(long_text.y, short_text.y);
  EXPECT_GT(big.x, short_text.x);
  EXPECT_GT(big.y, short_text.y);
  // Bold is wider than regular.
  EXPECT_GT(text.Measure("arial_bold", 20, "Key of the crypt").x, long_text.x);
}

TEST(TextServiceTest, MultiLineTextTakesTheWidestLine) {
  Log log;
  TextService text(log);
  const Vec2 one = text.Measure(kFont, 24, "a much longer line");
  const Vec2 two = text.Measure(kFont, 24, "short\na much longer line");
  // The newline at the end opens a third, empty line, which counts towards the height but not the
  // width.
  const Vec2 three = text.Measure(kFont, 24, "short\na much longer line\n");
  EXPECT_EQ(two.x, one.x);
  EXPECT_EQ(two.y, 2 * one.y);
  EXPECT_EQ(three.y, 3 * one.y);
}

TEST(TextServiceTest, RefusesBadSizesAndMeasuresEmptyTextAsNothing) {
  Log log;
  TextService text(log);
  // NaN needs its own case: it compares false with everything, so a plain "size <= 0" check would
  // let it through.
  for (double size : {0.0, -5.0, std::nan("")}) {
    const Vec2 v = text.Measure(kFont, size, "text");
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
  }
  EXPECT_TRUE(log.Contains("refused font size"));
  // Empty text has no height either; it does not count as one empty line.
  const Vec2 empty = text.Measure(kFont, 20, "");
  EXPECT_EQ(empty.x, 0.0);
  EXPECT_EQ(empty.y, 0.0);
  // A huge size is capped rather than handed to the rasteriser.
  EXPECT_GT(text.Measure(kFont, 1e9, "x").y, 0.0);
}

TEST(TextServiceTest, EstimatesWhenNoFontFileExists) {
  // The clock value in the name keeps runs from meeting in the same folder, which has to be empty
  // for this test.
  const auto empty_dir =
      std::filesystem::temp_directory_path() /
      ("hog_text_service_" +
       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(empty_dir);
  {
    // The inner scope ends the service before its folder is removed.
    Log log;
    TextService text(log, {empty_dir});
    EXPECT_FALSE(text.FontFile(kFont).has_value());
    // At size 10 the expected numbers come to 6 per character and 12 per line: the widest line has
    // 3 characters, 3 * 6 = 18, and two lines give 2 * 12 = 24.
    const Vec2 v = text.Measure(kFont, 10, "abc\nü");  // characters, not bytes
    EXPECT_DOUBLE_EQ(v.x, 18.0);
    EXPECT_DOUBLE_EQ(v.y, 24.0);
    // A second measure with the same font must estimate again without a second report.
    text.Measure(kFont, 10, "again");
    std::size_t reports = 0;
    for (const auto& line : log.Lines()) reports += line.find("estimated") != std::string::npos;
    EXPECT_EQ(reports, 1u);
  }
  std::filesystem::remove_all(empty_dir);
}

// The font folders are read once per font name: a file removed after the
// first measure is not looked for again, so texts keep their real sizes.
TEST(TextServiceTest, LooksAFontFileUpOncePerName) {
  Log probe_log;
  // Asks a service with the default folders where the real font lies, so that the test can copy it
  // under the same file name.
  const auto real = TextService(probe_log).FontFile(kFont);
  ASSERT_TRUE(real.has_value());
  const auto dir = std::filesystem::temp_directory_path() /
                   ("hog_text_files_" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(*real, dir / real->filename());
  {
    Log log;
    TextService text(log, {dir});
    const Vec2 before = text.Measure(kFont, 20, "WWWW");
    std::filesystem::remove(dir / real->filename());
    // The file is gone by now, so this path can only come from what the service remembered.
    EXPECT_EQ(text.FontFile(kFont), dir / real->filename());
    const Vec2 same = text.Measure(kFont, 20, "WWWW");
    EXPECT_EQ(same.x, before.x);
    EXPECT_EQ(same.y, before.y);
    // "iiii" was not measured before the removal, so its width cannot be a remembered result; the
    // font itself must still be in use.
    EXPECT_LT(text.Measure(kFont, 20, "iiii").x * 2, before.x);  // real metrics, not estimated
    EXPECT_FALSE(log.Contains("estimated"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
