// The `hog` program as a player or a developer starts it from a shell, on a
// data folder of its own: a plain run is a player run, `--cheat` asks for the
// developer tools, `--cheat --start level1` on a profile that finished
// chapter 1 plays chapter 1 from its own start room, `--cheat --start level2`
// on it enters chapter 2's village square, drawn into a picture, and on a
// profile in the middle of chapter 1 enters chapter 2 for the first time, with
// the guard's video; `--cheat --start levelext` on a profile that won the
// story enters the bonus chapter's castle village, drawn into a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "support/platform/hog_process.h"
#include "support/platform/saved_profiles.h"
#include "support/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

int RunHogProgram(std::vector<std::string> args) {
  return testing_support::HogProcess::Run({.args = std::move(args)}).code;
}

// The version banner names the edition the run is.
constexpr const char* kPlayerEdition = "( COLLECTORS ).";
constexpr const char* kCheatEdition = "( COLLECTORS CHEATER ).";

std::string RunLog(const fs::path& data_dir) {
  return platform::ReadFile(data_dir / "hog.log").value_or("");
}

std::vector<std::string> HeadlessThreeSeconds(const fs::path& data_dir,
                                              std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--seconds", "3", "--data-dir", data_dir.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(HogProgram, APlainRunIsAPlayerRun) {
  testing_support::TempDir dir;
  ASSERT_EQ(RunHogProgram(HeadlessThreeSeconds(dir.path(), {})), 0);
  const std::string log = RunLog(dir.path());
  EXPECT_NE(log.find(kPlayerEdition), std::string::npos) << log;
  EXPECT_EQ(log.find("CHEATER"), std::string::npos);
}

#ifdef HOG_CHEATS
TEST(HogProgram, CheatAsksForTheDeveloperTools) {
  testing_support::TempDir dir;
  ASSERT_EQ(RunHogProgram(HeadlessThreeSeconds(dir.path(), {"--cheat"})), 0);
  EXPECT_NE(RunLog(dir.path()).find(kCheatEdition), std::string::npos);
}
#endif

#ifdef HOG_CHEATS
TEST(HogProgram, StartLevel1OnAFinishedChapterPlaysItFromItsOwnStartRoom) {
  testing_support::TempDir dir;
  {
    platform::Log log;
    platform::ProfileStore store(log, dir.path() / "profiles");
    testing_support::AddPlayerWithRecord(store, testing_support::StoryRecordAtStartOf("level2"));
  }
  ASSERT_EQ(RunHogProgram(HeadlessThreeSeconds(dir.path(), {"--cheat", "--start", "level1"})), 0);
  const auto record = testing_support::SavedCurrentRecord(dir.path());
  ASSERT_TRUE(record);
  const game::ProgressCommon& story = record->progress.at("std").common;
  EXPECT_EQ(story.chapter, "level1");
  EXPECT_EQ(story.currentroom, "rm_mediumsstudy");
  EXPECT_NE(RunLog(dir.path()).find("the saved room 'rm_villagesquare' is no room of the chapter"),
            std::string::npos);
}

TEST(HogProgram, StartLevel2OnAFinishedChapter1EntersTheVillageSquare) {
  testing_support::TempDir dir;
  {
    platform::Log log;
    platform::ProfileStore store(log, dir.path() / "profiles");
    testing_support::AddPlayerWithRecord(store, testing_support::StoryRecordAtStartOf("level2"));
  }
  const fs::path picture = dir.path() / "villagesquare.png";
  ASSERT_EQ(RunHogProgram(HeadlessThreeSeconds(
                dir.path(), {"--cheat", "--start", "level2", "--screenshot", picture.string()})),
            0);
  const auto record = testing_support::SavedCurrentRecord(dir.path());
  ASSERT_TRUE(record);
  const game::ProgressCommon& story = record->progress.at("std").common;
  EXPECT_EQ(story.chapter, "level2");
  EXPECT_EQ(story.currentroom, "rm_villagesquare");
  EXPECT_EQ(RunLog(dir.path()).find("misses what its modules need"), std::string::npos);
  EXPECT_GT(fs::file_size(picture), 0u);
}

// The first entry into chapter 2 plays as it does at chapter 1's end: the
// guard's video in the village square, whatever room chapter 1 was left in.
TEST(HogProgram, StartLevel2InTheMiddleOfChapter1PlaysTheGuardsVideo) {
  for (const char* room : {"rm_mediumsstudy", "rm_abandonedhall"}) {
    SCOPED_TRACE(room);
    testing_support::TempDir dir;
    {
      platform::Log log;
      platform::ProfileStore store(log, dir.path() / "profiles");
      testing_support::AddPlayerWithRecord(store, testing_support::MidChapter1Record(40, room));
    }
    const testing_support::HogExit run = testing_support::HogProcess::Run(
        {.args = {"--headless", "--seconds", "30", "--data-dir", dir.path().string(), "--cheat",
                  "--start", "level2"}});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto record = testing_support::SavedCurrentRecord(dir.path());
    ASSERT_TRUE(record);
    const game::ProgressSet& story = record->progress.at("std");
    EXPECT_EQ(story.common.chapter, "level2");
    EXPECT_EQ(story.common.currentroom, "rm_villagesquare");
    // The video's end marks it seen.
    ASSERT_TRUE(story.events.contains("see_zoomguard"));
    EXPECT_EQ(story.events.at("see_zoomguard").done, 1);
    // Chapter 1's progress is the player's, kept for the menu's story panel.
    EXPECT_EQ(story.events.at("opn_mediumsstudy").done, 1);
  }
}

TEST(HogProgram, StartLevelextOnAWonStoryEntersTheCastleVillage) {
  // The chapter's load refuses it while a module of its table is not built.
  for (const game::SceneModuleRow& row : game::levelext::LevelextSpec().scenes)
    if (!row.factory) GTEST_SKIP() << "module '" << game::SceneModuleName(row) << "' not built";
  testing_support::TempDir dir;
  {
    platform::Log log;
    platform::ProfileStore store(log, dir.path() / "profiles");
    testing_support::AddPlayerWithRecord(
        store, testing_support::StoryRecord({.finished = {"level1", "level2", "level3"},
                                             .chapter = "level3",
                                             .room = "rm_castlewall"}));
  }
  const fs::path picture = dir.path() / "castlevillage.png";
  ASSERT_EQ(RunHogProgram(HeadlessThreeSeconds(
                dir.path(), {"--cheat", "--start", "levelext", "--screenshot", picture.string()})),
            0);
  const auto record = testing_support::SavedCurrentRecord(dir.path());
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->progress.contains("ext"));
  const game::ProgressSet& bonus = record->progress.at("ext");
  EXPECT_EQ(bonus.common.chapter, "levelext");
  EXPECT_EQ(bonus.common.currentroom, "rm_castlevillage");
  EXPECT_EQ(RunLog(dir.path()).find("misses what its modules need"), std::string::npos);
  EXPECT_GT(fs::file_size(picture), 0u);
}
#endif

}  // namespace
