// A saved record that the game has to mend (a field read as its default) is
// kept aside byte for byte before its first rewrite, with a trace naming the
// run and the field, so a win or an unlock saved in another form is never
// lost; a readable "true" or 1 is taken as true.
#include <filesystem>
#include <fstream>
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
using platform::Value;
using testing_support::HogRun;
using testing_support::HogRunSetup;

class MendedRecordTest : public ::testing::Test {
 protected:
  // "Ann", current, who won the story and unlocked the bonus chapter.
  MendedRecordTest() {
    HogRun::Run(HogRunSetup{.data_dir = data(),
                            .play =
                                [](World& w) {
                                  EXPECT_EQ(w.platform().profiles().Add("Ann"), 1);
                                  w.hubs().common.ProfileSet("Ann", true);
                                  ProgressSet& set = w.record().progress["std"];
                                  set.common.gamestart = false;
                                  set.common.gamewin = true;
                                  set.common.chapter = "level3";
                                  w.record().bonusunlock = true;
                                },
                            .content = false});
  }

  fs::path data() const { return dir.path() / "data"; }
  // Ann's record: the file the profile list names her by.
  fs::path RecordFile() const {
    const fs::path folder = data() / "profiles";
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::optional<std::string> text = platform::ReadFile(e.path());
      const std::optional<Value> index = text ? platform::ParseStored(*text) : std::nullopt;
      if (index && index->is_object() && index->contains("current") &&
          (*index)["current"].is_string())
        return folder / ((*index)["current"].get<std::string>() + ".json");
    }
    return {};
  }
  std::vector<std::string> AsideTexts() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(data() / "profiles"))
      if (e.path().filename().string().find(".damaged-") != std::string::npos)
        out.push_back(platform::ReadFile(e.path()).value_or(""));
    return out;
  }
  // The saved record with its win and unlock written as `win` and `unlock`.
  std::string Damage(const Value& win, const Value& unlock) {
    Value v = *platform::ParseStored(*platform::ReadFile(RecordFile()));
    v["progress"]["std"]["common"]["gamewin"] = win;
    v["bonusunlock"] = unlock;
    const std::string text = v.dump();
    std::ofstream(RecordFile(), std::ios::binary | std::ios::trunc) << text;
    return text;
  }
  // Starts as a player does (the profile dialog), plays a step, closes.
  void PlayOnce() {
    HogRun::Run(HogRunSetup{.data_dir = data(),
                            .play =
                                [](World& w) {
                                  w.hubs().common.ProfileSet("Ann", false);
                                  w.record().progress["std"].events["opn_window"].done = 1;
                                },
                            .content = false});
  }
  ProfileRecord Saved() const {
    platform::Log log;
    return ProfileRecordFromValue(*platform::ParseStored(*platform::ReadFile(RecordFile())), log);
  }
  std::string LogFile() const { return platform::ReadFile(data() / "hog.log").value_or(""); }

  testing_support::TempDir dir;
};

TEST_F(MendedRecordTest, AWinAndAnUnlockInAReadableFormAreKept) {
  for (const auto& [win, unlock] :
       {std::pair{Value("true"), Value(1)}, std::pair{Value(1), Value("true")}}) {
    SCOPED_TRACE(win.dump() + " " + unlock.dump());
    Damage(win, unlock);
    PlayOnce();
    const ProfileRecord saved = Saved();
    EXPECT_TRUE(saved.progress.at("std").common.gamewin);
    EXPECT_EQ(saved.bonusunlock, std::optional<bool>(true));
    EXPECT_TRUE(AsideTexts().empty());
  }
}

TEST_F(MendedRecordTest, ARecordWithADefaultedFieldIsKeptAsideBeforeItsFirstRewrite) {
  const std::string damaged = Damage(Value("yes"), Value("yes"));
  PlayOnce();
  EXPECT_EQ(AsideTexts(), std::vector<std::string>{damaged});
  EXPECT_NE(LogFile().find("'progress.std.common.gamewin' is not a boolean"), std::string::npos);
  // The next start rewrites the record and its backup; the kept bytes stay.
  PlayOnce();
  PlayOnce();
  EXPECT_EQ(AsideTexts(), std::vector<std::string>{damaged});
}

TEST_F(MendedRecordTest, ARunThatIsNoRecordIsKeptAsideToo) {
  Value v = *platform::ParseStored(*platform::ReadFile(RecordFile()));
  v["progress"]["std"]["common"] = "won";
  const std::string damaged = v.dump();
  std::ofstream(RecordFile(), std::ios::binary | std::ios::trunc) << damaged;
  PlayOnce();
  EXPECT_EQ(AsideTexts(), std::vector<std::string>{damaged});
  EXPECT_NE(LogFile().find("'progress.std.common' is not a record"), std::string::npos);
}

}  // namespace
}  // namespace game
