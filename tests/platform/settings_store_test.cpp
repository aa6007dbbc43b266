/*
 * Runs a SettingsStore against real files in a temporary folder and checks what it loads, accepts,
 * refuses and writes back. A test plants a file with Put or saves through the setters, then calls
 * Reopen, so the values it reads have come from disk and not from the earlier store's memory. The
 * fixture's log outlives the stores and gathers their messages until a test clears it.
 */
#include "platform/settings_store.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/atomic_file.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The process id and the counter give each test its own folder, even when test programs run side
  // by side. An old folder of the same name is emptied first. The "data" folder is left uncreated,
  // which the missing-file test relies on.
  SettingsStoreTest() {
    static int n = 0;
    root_ =
        fs::temp_directory_path() / fmt::format("hog_settings_store_test_{}_{}", ::getpid(), n++);
    fs::remove_all(root_);
    fs::create_directories(root_);
    file_ = root_ / "data" / "settings.json";
  }
  // The error_code form reports a failure instead of throwing, since an exception leaving a
  // destructor would end the program.
  ~SettingsStoreTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Replaces the previous store, so a reference from an earlier call dangles afterwards. Nothing
  // is saved here: changes not yet passed to Save are lost.
  SettingsStore& Reopen() {
    store_ = std::make_unique<SettingsStore>(log_, file_);
    return *store_;
  }
  void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so a store opened
    // next reads the whole text.
    std::ofstream(file, std::ios::binary) << text;
  }
  int AsideCount() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(file_.parent_path()))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
    return n;
  }
  static void ExpectDefaults(const SettingsStore& s) {
    EXPECT_FALSE(s.Fullscreen());
    EXPECT_TRUE(s.Widescreen());
    EXPECT_FALSE(s.SystemCursor());
    EXPECT_EQ(s.PerformanceMode(), 0);
    EXPECT_DOUBLE_EQ(s.Gamma(), 1.0);
    for (std::string_view c : SettingsStore::kChannels) EXPECT_DOUBLE_EQ(s.Volume(c), 1.0) << c;
    EXPECT_TRUE(s.Consent().is_null());
    EXPECT_EQ(
        s.Device(),
        (Value{{"platform", "pc"}, {"device", "desktop"}, {"model", ""}, {"os_version", ""}}));
    EXPECT_EQ(s.BridgeAnswers(), Value::object());
    EXPECT_FALSE(s.RefuseScreenMode());
  }

  fs::path root_;
  fs::path file_;
  Log log_;
  // Declared after the log so that it is destroyed first, as the store writes to that log.
  std::unique_ptr<SettingsStore> store_;
};

TEST_F(SettingsStoreTest, MissingFileGivesDefaultsAndWritesNothing) {
  ExpectDefaults(Reopen());
  EXPECT_FALSE(fs::exists(file_.parent_path()));
}

TEST_F(SettingsStoreTest, SavedValuesAndUnknownFieldsComeBack) {
  // "newer" is an unknown field and "haptics" an unknown channel. Both have to survive two loads
  // and two saves beside the known settings.
  Put(file_, R"({"newer": {"x": [1, 1.0]}, "volume": {"sfx": 0.5, "haptics": 0.25}})");
  SettingsStore& s = Reopen();
  ASSERT_TRUE(s.SetFullscreen(true));
  ASSERT_TRUE(s.SetWidescreen(false));
  s.SetSystemCursor(true);
  ASSERT_TRUE(s.SetPerformanceMode(1));
  ASSERT_TRUE(s.SetGamma(0.75));
  ASSERT_TRUE(s.SetVolume("voice", 0.0));
  s.SetConsent({{"ads", false}});
  ASSERT_TRUE(s.SetDevice({{"platform", "ios"}, {"device", "tablet"}}));
  ASSERT_TRUE(s.SetBridgeAnswers({{"GetVersion", "2.1"}}));
  ASSERT_TRUE(s.Save());

  SettingsStore& t = Reopen();
  EXPECT_TRUE(t.Fullscreen());
  EXPECT_FALSE(t.Widescreen());
  EXPECT_TRUE(t.SystemCursor());
  EXPECT_EQ(t.PerformanceMode(), 1);
  EXPECT_DOUBLE_EQ(t.Gamma(), 0.75);
  EXPECT_DOUBLE_EQ(t.Volume("sfx"), 0.5);
  EXPECT_DOUBLE_EQ(t.Volume("voice"), 0.0);
  EXPECT_DOUBLE_EQ(t.Volume("env"), 1.0);
  EXPECT_EQ(t.Consent(), (Value{{"ads", false}}));
  EXPECT_EQ(t.Device()["platform"], "ios");
  EXPECT_EQ(t.BridgeAnswers()["GetVersion"], "2.1");
  ASSERT_TRUE(t.Save());
  const std::optional<Value> doc = ParseStored(ReadFile(file_).value_or(""));
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["newer"], (Value{{"x", {1, 1.0}}}));
  // Numbers of different kinds can compare equal, so the check above does not show that 1.0 stayed
  // a float and was not rewritten as 1.
  EXPECT_TRUE((*doc)["newer"]["x"][1].is_number_float());
  EXPECT_EQ((*doc)["volume"]["haptics"], 0.25);
  EXPECT_EQ(log_.Lines().size(), 0u);
}

// Gamma is held to 0.5..1.5 and volume to 0..1, so an input of 1.2 stays 1.2 as gamma but becomes
// 1.0 as volume. The last row leaves both at 0.6, the value that must still stand after NaN is
// refused.
TEST_F(SettingsStoreTest, SettersClampAndRefuse) {
  SettingsStore& s = Reopen();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double in;
    double gamma;
    double volume;
  };
  for (const Case& c : std::vector<Case>{
           {0.2, 0.5, 0.2}, {2.0, 1.5, 1.0}, {1.2, 1.2, 1.0}, {-1.0, 0.5, 0.0}, {0.6, 0.6, 0.6}}) {
    SCOPED_TRACE(c.in);
    ASSERT_TRUE(s.SetGamma(c.in));
    ASSERT_TRUE(s.SetVolume("soundtrack", c.in));
    EXPECT_DOUBLE_EQ(s.Gamma(), c.gamma);
    EXPECT_DOUBLE_EQ(s.Volume("soundtrack"), c.volume);
  }
  EXPECT_FALSE(s.SetGamma(nan));
  EXPECT_FALSE(s.SetVolume("soundtrack", nan));
  EXPECT_DOUBLE_EQ(s.Gamma(), 0.6);
  EXPECT_DOUBLE_EQ(s.Volume("soundtrack"), 0.6);

  log_.Clear();
  EXPECT_FALSE(s.SetVolume("music", 0.5));
  // An unknown channel reads as 0, unlike a known one, which starts at 1.
  EXPECT_DOUBLE_EQ(s.Volume("music"), 0.0);
  EXPECT_TRUE(log_.Contains("no volume channel 'music'"));
  EXPECT_FALSE(s.SetPerformanceMode(2));
  EXPECT_EQ(s.PerformanceMode(), 0);
  EXPECT_FALSE(s.SetDevice("phone"));
  EXPECT_FALSE(s.SetBridgeAnswers(Value::array()));
  EXPECT_EQ(s.Device()["device"], "desktop");
}

// Both setters ask for the opposite of the default, so an ignored refusal would show. The refusal
// flag is itself saved and still holds after reopening, until it is switched off.
TEST_F(SettingsStoreTest, RefusedScreenModeKeepsTheValue) {
  SettingsStore& s = Reopen();
  s.SetRefuseScreenMode(true);
  EXPECT_FALSE(s.SetFullscreen(true));
  EXPECT_FALSE(s.SetWidescreen(false));
  EXPECT_FALSE(s.Fullscreen());
  EXPECT_TRUE(s.Widescreen());
  EXPECT_TRUE(log_.Contains("full-screen change refused"));
  ASSERT_TRUE(s.Save());
  SettingsStore& t = Reopen();
  EXPECT_TRUE(t.RefuseScreenMode());
  t.SetRefuseScreenMode(false);
  EXPECT_TRUE(t.SetFullscreen(true));
  EXPECT_TRUE(t.Fullscreen());
}

// A value in the file that is out of range gets the default and is not clamped as in the setters:
// a stored gamma of 0.4 loads as 1.0, while a setter would turn it into 0.5.
TEST_F(SettingsStoreTest, WrongValuesGetDefaultsAndTheRestIsKept) {
  const char* cases[] = {
      R"("fullscreen": 1)",
      R"("widescreen": "no")",
      R"("system_cursor": null)",
      R"("performance_mode": 2)",
      R"("performance_mode": true)",
      R"("performance_mode": 1.0)",
      R"("gamma": 0.4)",
      R"("gamma": 1.6)",
      R"("gamma": "1")",
      R"("volume": 0.5)",
      R"("volume": {"sfx": 1.5})",
      R"("volume": {"env": -0.1})",
      R"("volume": {"voice": false})",
      R"("device": "desktop")",
      R"("bridge_answers": [])",
      R"("refuse_screen_mode": 0)",
  };
  for (const char* field : cases) {
    SCOPED_TRACE(field);
    // Doubled braces are literal ones in the format string, so the first case becomes
    // {"fullscreen": 1, "keep": 7}.
    Put(file_, fmt::format(R"({{{}, "keep": 7}})", field));
    log_.Clear();
    SettingsStore& s = Reopen();
    ExpectDefaults(s);
    EXPECT_TRUE(log_.Contains("wrong value"));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ((*ParseStored(*ReadFile(file_)))["keep"], 7);
  }
  // Values of the right kind within range are taken as they are.
  Put(file_, R"({"gamma": 1.5, "volume": {"env": 0}, "performance_mode": 1})");
  // The limits themselves are allowed, and a whole number such as 0 will do for a volume.
  SettingsStore& s = Reopen();
  EXPECT_DOUBLE_EQ(s.Gamma(), 1.5);
  EXPECT_DOUBLE_EQ(s.Volume("env"), 0.0);
  EXPECT_EQ(s.PerformanceMode(), 1);
}

TEST_F(SettingsStoreTest, DamagedFileIsSetAsideForTheBackupOrTheDefaults) {
  Put(file_, "{\"fullscreen\": tr");
  ExpectDefaults(Reopen());
  EXPECT_TRUE(log_.Contains("is damaged"));
  EXPECT_EQ(AsideCount(), 1);
  EXPECT_FALSE(fs::exists(file_));

  ASSERT_TRUE(store_->SetFullscreen(true));
  ASSERT_TRUE(store_->Save());
  ASSERT_TRUE(store_->SetGamma(0.5));
  ASSERT_TRUE(store_->Save());  // the backup now holds fullscreen, gamma 1
  // Well-formed JSON that is not an object counts as damaged too. Gamma 1.0 below shows that the
  // backup was read, as the main file last held 0.5.
  Put(file_, "[]");
  SettingsStore& s = Reopen();
  EXPECT_TRUE(s.Fullscreen());
  EXPECT_DOUBLE_EQ(s.Gamma(), 1.0);
  EXPECT_TRUE(log_.Contains("using the backup"));
  // The file set aside in the first half is still there, so the second adds to it and does not
  // replace it.
  EXPECT_EQ(AsideCount(), 2);
}

// The main file ends with gamma 0.8 and the backup with 0.7. If an unchanged save still rotated
// the files, the backup would become 0.8 and the last check would fail.
TEST_F(SettingsStoreTest, KilledWritesLeaveNothingAndAnUnchangedSaveKeepsTheBackup) {
  ASSERT_TRUE(Reopen().SetGamma(0.7));
  ASSERT_TRUE(store_->Save());
  ASSERT_TRUE(store_->SetGamma(0.8));
  ASSERT_TRUE(store_->Save());
  const std::string main = ReadFile(file_).value_or("");
  const std::string bak = ReadFile(BackupPath(file_)).value_or("");
  for (const fs::path& f : {TemporaryPath(file_), TemporaryPath(BackupPath(file_))})
    Put(f, "{\"gamma\": 1.4, \"vol");

  SettingsStore& s = Reopen();
  EXPECT_FALSE(fs::exists(TemporaryPath(file_)));
  EXPECT_FALSE(fs::exists(TemporaryPath(BackupPath(file_))));
  EXPECT_TRUE(log_.Contains("removed the unfinished temporary file"));
  EXPECT_DOUBLE_EQ(s.Gamma(), 0.8);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(ReadFile(file_), main);
  EXPECT_EQ(ReadFile(BackupPath(file_)), bak);
}

}  // namespace
}  // namespace platform
