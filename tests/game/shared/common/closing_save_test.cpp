// A player's saved progress through whole runs of the game: a run that never
// loads the profile leaves its record and backup exactly as they were; a run
// that loads and changes it writes it once, the previous record becoming the
// backup; a run that loads and changes nothing writes nothing.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "platform/atomic_file.h"
#include "support/platform/hog_run.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {
namespace fs = std::filesystem;
using testing_support::HogRun;
using testing_support::HogRunSetup;

void AddDoors(World& w, int from, int to) {
  ProgressSet& set = w.record().progress["std"];
  set.common.gamestart = true;
  for (int i = from; i < to; ++i) set.events["opn_door_" + std::to_string(i)].done = 1;
}

struct Files {
  std::string record;
  std::string backup;
};

class ClosingSaveTest : public ::testing::Test {
 protected:
  // "Ann", current, whose record holds progress and whose backup holds less,
  // both as the game saved them: made new by the add-profile dialog, played,
  // then chosen in the profile dialog and played on.
  ClosingSaveTest() {
    HogRun::Run(HogRunSetup{.data_dir = data(),
                            .play =
                                [](World& w) {
                                  EXPECT_EQ(w.platform().profiles().Add("Ann"), 1);
                                  w.hubs().common.ProfileSet("Ann", true);
                                  AddDoors(w, 0, 2);
                                },
                            .content = false});
    HogRun::Run(HogRunSetup{.data_dir = data(),
                            .play =
                                [](World& w) {
                                  w.hubs().common.ProfileSet("Ann", false);
                                  AddDoors(w, 2, 5);
                                },
                            .content = false});
    before = OnDisk();
    EXPECT_NE(before.record, before.backup);
  }

  fs::path data() const { return dir.path() / "data"; }
  fs::path profiles() const { return data() / "profiles"; }
  fs::path RecordFile() const {
    for (const auto& e : fs::directory_iterator(profiles())) {
      const std::string n = e.path().filename().string();
      if (n.starts_with("p") && n.ends_with(".json") && n != "profiles.json") return e.path();
    }
    return {};
  }
  Files OnDisk() const {
    const fs::path file = RecordFile();
    return {platform::ReadFile(file).value_or("<missing>"),
            platform::ReadFile(platform::BackupPath(file)).value_or("<missing>")};
  }
  static void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  std::string LogFile() const { return platform::ReadFile(data() / "hog.log").value_or(""); }

  testing_support::TempDir dir;
  Files before;
};

void LoadAsTheMenuDoes(World& w) { w.hubs().common.LoadCurrent(); }
void SetAsTheProfileDialogDoes(World& w) { w.hubs().common.ProfileSet("Ann", false); }
void Play(World& w) { w.record().progress["std"].events["opn_window"].done = 1; }

TEST_F(ClosingSaveTest, ARunKeepsTheSavedRecordUnlessItLoadedAndChangedIt) {
  enum class Expect { Unchanged, NewWithTheOldAsBackup };
  struct Case {
    const char* what;
    std::function<void(World&)> play;
    Expect expect;
  };
  const Case cases[] = {
      {"no menu: nothing loads the profile", nullptr, Expect::Unchanged},
      {"no load, the world's record changed", [](World& w) { w.record().gamemode = 3; },
       Expect::Unchanged},
      {"loaded as the menu does and played",
       [](World& w) {
         LoadAsTheMenuDoes(w);
         Play(w);
       },
       Expect::NewWithTheOldAsBackup},
      {"set by the profile dialog and played",
       [](World& w) {
         SetAsTheProfileDialogDoes(w);
         Play(w);
       },
       Expect::NewWithTheOldAsBackup},
      {"loaded as the menu does, nothing changed", LoadAsTheMenuDoes, Expect::Unchanged},
      {"set by the profile dialog, nothing changed", SetAsTheProfileDialogDoes, Expect::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Files start = OnDisk();
    HogRun::Run(HogRunSetup{.data_dir = data(), .play = c.play, .content = false});
    const Files after = OnDisk();
    if (c.expect == Expect::Unchanged) {
      EXPECT_EQ(after.record, start.record);
      EXPECT_EQ(after.backup, start.backup);
      continue;
    }
    EXPECT_EQ(after.backup, start.record);
    platform::Log log;
    const std::optional<platform::Value> saved = platform::ParseStored(after.record);
    ASSERT_TRUE(saved);
    const ProfileRecord record = ProfileRecordFromValue(*saved, log);
    const ProgressSet& set = record.progress.at("std");
    EXPECT_EQ(set.events.size(), 6u);
    EXPECT_EQ(set.events.at("opn_window").done, 1);
    // The next case starts from this run's record: put the first one back.
    Put(RecordFile(), before.record);
    Put(platform::BackupPath(RecordFile()), before.backup);
  }
  EXPECT_NE(LogFile().find("was not loaded in this run"), std::string::npos);
}

}  // namespace
}  // namespace game
