// Damaged store files found when the game starts: every case is traced in
// the log file, the damaged bytes are kept aside, the good copy is used, and
// no good copy is overwritten by the run's saves.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Cut off inside a key, so it does not parse. It starts with the same save number as the good main
// record: a loader that rescued the readable part would give 2 where the backup's 1 is expected.
constexpr const char* kGarbage = "{\"save\": 2, \"trunc";

fs::path Profiles(const fs::path& data) { return data / "profiles"; }

// The record's file name is not fixed, so it is found by its pattern. Backups end in ".bak" and do
// not match. The setups add one profile, and without a match the path is empty.
fs::path RecordFile(const fs::path& data) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Profiles(data), ec)) {
    const std::string n = e.path().filename().string();
    if (n.starts_with("p") && n.ends_with(".json") && n != "profiles.json") return e.path();
  }
  return {};
}

// Each store's files, with a main copy and a different good backup, what a
// run uses of them and a change the run saves.
struct StoreKind {
  const char* name;
  // Called after setup, since a record's path can be found only once the file exists.
  fs::path (*main)(const fs::path& data);
  void (*setup)(const fs::path& data);
  Value (*in_use)(Platform& p);
  // Made after the damaged files were loaded and before the platform closes, so that there is
  // something new to save over the surviving copy.
  void (*change)(Platform& p);
};

// The order of the writes decides what each backup holds, as a save moves the previous content
// there. With a record, the main file ends at save 2 and its backup at save 1; without, the list
// is the part that matters.
void SetUpProfiles(const fs::path& data, bool with_record) {
  Log log;
  ProfileStore s(log, Profiles(data));
  EXPECT_EQ(s.Add("Ann"), 1);  // the list's backup: Ann, none current
  EXPECT_TRUE(s.SetCurrent("Ann"));
  s.Record() = {{"save", 1}};
  EXPECT_TRUE(s.SaveAll());  // the list: Ann current
  if (!with_record) return;
  s.Record() = {{"save", 2}};
  EXPECT_TRUE(s.SaveAll());
}

// A failed load gives a null value, which is what the case with both copies damaged expects.
const StoreKind kRecord = {
    "profile record", RecordFile, [](const fs::path& d) { SetUpProfiles(d, true); },
    [](Platform& p) {
      return p.profiles().LoadCurrent() ? p.profiles().Record()["save"] : Value();
    },
    [](Platform& p) { p.profiles().Record()["save"] = 3; }};

// The state is turned into text so that one comparison tells the sources apart: "current Ann"
// comes from the main list, "none current" from its backup, and "damaged" means neither could be
// used.
const StoreKind kList = {
    "profile list", [](const fs::path& d) { return Profiles(d) / "profiles.json"; },
    [](const fs::path& d) { SetUpProfiles(d, false); },
    [](Platform& p) {
      const ProfileStore::Current c = p.profiles().GetCurrent();
      return Value(c.state == ProfileStore::CurrentState::Ok          ? "current " + c.name
                   : c.state == ProfileStore::CurrentState::NoProfile ? std::string("none current")
                                                                      : std::string("damaged"));
    },
    [](Platform& p) { p.profiles().Add("Bob"); }};

// The backup holds 0.7, the main file 0.8, and the default is 1.0, so the gamma in use names its
// source. The change to 1.2 differs from all three.
const StoreKind kSettings = {"settings", [](const fs::path& d) { return d / "settings.json"; },
                             [](const fs::path& d) {
                               Log log;
                               SettingsStore s(log, d / "settings.json");
                               s.SetGamma(0.7);
                               EXPECT_TRUE(s.Save());
                               s.SetGamma(0.8);
                               EXPECT_TRUE(s.Save());
                             },
                             [](Platform& p) { return Value(p.settings().Gamma()); },
                             [](Platform& p) { p.settings().SetGamma(1.2); }};

struct DamageCase {
  const StoreKind* kind;
  bool main_damaged;
  bool backup_damaged;
  std::vector<const char*> traces;
  // How many files must have been moved aside, counting the main file and its backup together.
  std::size_t aside;
  Value in_use;
};

// A missing file gives a text that matches no expected content, so it shows up in the failure
// message.
std::string Read(const fs::path& file) { return ReadFile(file).value_or("<missing>"); }

// What was moved aside from the main file and from its backup.
std::vector<std::string> AsideTexts(const fs::path& main) {
  std::vector<std::string> out;
  const std::string stem = main.filename().string();
  for (const auto& e : fs::directory_iterator(main.parent_path())) {
    const std::string n = e.path().filename().string();
    // Both prefixes start with the main file's full name, so files set aside by other stores in
    // the same folder are not counted.
    if (n.starts_with(stem + ".damaged-") || n.starts_with(stem + ".bak.damaged-"))
      out.push_back(Read(e.path()));
  }
  return out;
}

// Each case builds good files, spoils the chosen copies, runs the platform once with a change, and
// then looks at the log and at what is left on disk.
TEST(StoreDamageTest, DamageAtStartUpIsTracedKeptAsideAndNeverOverwritesAGoodCopy) {
  const DamageCase cases[] = {
      {&kRecord, true, false, {"is damaged; using its backup", "kept as"}, 1, 1},
      {&kRecord, false, true, {"the backup", "is damaged", "kept as"}, 1, 2},
      {&kRecord, true, true, {"and its backup are damaged", "kept as"}, 2, Value()},
      {&kList,
       true,
       false,
       {"is damaged", "using the backup profile list", "kept as"},
       1,
       "none current"},
      {&kList, false, true, {"the backup", "is damaged", "kept as"}, 1, "current Ann"},
      {&kList, true, true, {"has no good backup; its files are kept as they are"}, 0, "damaged"},
      {&kSettings, true, false, {"is damaged", "using the backup", "kept as"}, 1, 0.7},
      {&kSettings, false, true, {"the backup", "is damaged", "kept as"}, 1, 0.8},
      {&kSettings, true, true, {"is damaged", "using the defaults", "kept as"}, 2, 1.0},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind->name << (c.main_damaged ? " main" : "")
                                      << (c.backup_damaged ? " backup" : ""));
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    c.kind->setup(data);
    const fs::path main = c.kind->main(data);
    const fs::path bak = BackupPath(main);
    std::vector<std::string> good;
    // A damaged copy is overwritten with the garbage, while the bytes of an intact one are
    // remembered for the last check.
    for (const auto& [file, damaged] : {std::pair{main, c.main_damaged}, {bak, c.backup_damaged}}) {
      if (damaged)
        std::ofstream(file, std::ios::binary | std::ios::trunc) << kGarbage;
      else
        good.push_back(Read(file));
    }

    PlatformOptions options;
    options.data_dir = data;
    options.assets_root = dir.path() / "assets";
    {
      Platform p(options);
      EXPECT_EQ(c.kind->in_use(p), c.in_use);
      c.kind->change(p);
      // The platform is closed and destroyed before the files are read, so the log and the saves
      // are complete.
      p.Close();
    }

    const std::string log = Read(data / "hog.log");
    for (const char* trace : c.traces) EXPECT_NE(log.find(trace), std::string::npos) << trace;
    const std::vector<std::string> aside = AsideTexts(main);
    EXPECT_EQ(aside.size(), c.aside);
    for (const std::string& text : aside) EXPECT_EQ(text, kGarbage);
    // With both copies of the list damaged, even adding a profile must leave the two files as they
    // were.
    if (c.aside == 0) {
      EXPECT_EQ(Read(main), kGarbage);
      EXPECT_EQ(Read(bak), kGarbage);
    }
    // A save may move a good main file to the backup, so either place will do. With only the
    // settings backup damaged, 1.2 becomes the main file and the old 0.8 has to be found in the
    // backup.
    for (const std::string& text : good)
      EXPECT_TRUE(Read(main) == text || Read(bak) == text) << text << " was overwritten";
  }
}

}  // namespace
}  // namespace platform
