/*
 * Checks the catalogue of replayable scenes, mini-games and rooms, from the rows a chapter hands
 * in to the world that reads them. Chapters are added one by one and kept by their order number,
 * and the flat lists of mini-games, scenes and rooms follow that order across chapters. A chapter
 * whose order or folder is taken, or whose folder is empty, is refused. Small helpers flatten rows
 * to text so that whole lists can be compared at once.
 */
#include "game/shared/replays/replay_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/world.h"
#include "support/chapter/chapter_rig.h"
#include "support/scenes/fixture_replays.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace {

using game::ReplayCatalogue;
using game::ReplayChapter;

// Joins module and folder, as in "mg_mglock@level1", so one comparison covers names, folders and
// order.
std::vector<std::string> Modules(const std::vector<game::ReplaySceneRow>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.module + "@" + row.folder);
  return names;
}

std::vector<std::string> RoomModules(const std::vector<game::ExpeditionRoomRow>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.module);
  return names;
}

// Runs the real install on a test platform, so a change to chapter one's rows has to be repeated
// in the lists here.
TEST(ReplayCatalogue, InstalledGameHoldsChapterOnesRowsInTableOrder) {
  // Declared before the platform, so the directory is removed only after the platform is gone.
  testing_support::TempDir dir;
  platform::Platform platform(testing_support::TestPlatformOptions(
      dir, {.assets_root = std::string(HOG_TEST_FIXTURES) + "/services"}));
  const auto replays = game::InstallGame(platform);
  ASSERT_NE(replays, nullptr);
  // Stops the test before front() is called on an empty list.
  ASSERT_FALSE(replays->Chapters().empty());
  const game::ReplayChapter& one = replays->Chapters().front();
  EXPECT_EQ(Modules(one.mini_games),
            (std::vector<std::string>{"mg_mglock@level1", "mg_mgstash@level1",
                                      "mg_mgturningmechanism@level1"}));
  EXPECT_EQ(Modules(one.scenes),
            (std::vector<std::string>{"ho_homediumagatha@level1", "ho_hospiritsvictim@level1",
                                      "ho_hofamilyhistory@level1"}));
  const auto& rooms = one.rooms;
  ASSERT_EQ(RoomModules(rooms), (std::vector<std::string>{
                                    "rm_mediumsstudy", "rm_abandonedhall", "rm_castlekitchen",
                                    "rm_spiritsroom", "rm_basementcorridor", "rm_torturechamber"}));
  // Matched to the rooms by position; an empty text says that the room has no such item. The first
  // is in the third room.
  const std::vector<std::string> items = {
      "", "", "get_collect_item_1_1", "get_collect_item_1_2", "", "get_collect_item_1_3"};
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    SCOPED_TRACE(rooms[i].module);
    EXPECT_EQ(rooms[i].level, 1);
    EXPECT_EQ(rooms[i].folder, "level1");
    EXPECT_EQ(rooms[i].item_event, items[i]);
    // Each room holds exactly one piece, numbered from 1 in table order: the first room has
    // get_collect2_obj_1, the sixth get_collect2_obj_6.
    EXPECT_EQ(rooms[i].piece_events,
              std::vector<std::string>{"get_collect2_obj_" + std::to_string(i + 1)});
  }
  // The mini-games of the list are the ones the build registers.
  for (const auto& row : one.mini_games) {
    SCOPED_TRACE(row.module);
    EXPECT_TRUE(platform.modules().Exists(ReplayCatalogue::ModulePath(row.folder, row.module)));
  }
}

// Chapter two is added first and chapter one second, yet chapter one's rows must lead every list.
TEST(ReplayCatalogue, ChaptersStandInTheirOrderWhateverOrderTheyArriveIn) {
  ReplayCatalogue replays;
  ASSERT_TRUE(replays.AddChapter({.order = 2,
                                  .folder = "level2",
                                  .mini_games = {{"mg_mgpharmacistapprentice", "level2"}},
                                  .scenes = {{"ho_honest", "level2"}},
                                  .rooms = {{"rm_villagesquare", 2, "", {"get_collect2_obj_7"}}}}));
  testing_support::ReplaysOf(game::level1::Level1Spec())(replays);
  // Three mini-games of chapter one and one of chapter two.
  EXPECT_EQ(replays.MiniGames().size(), 4u);
  EXPECT_EQ(replays.MiniGames().front().module, "mg_mglock");
  EXPECT_EQ(replays.MiniGames().back().module, "mg_mgpharmacistapprentice");
  EXPECT_EQ(replays.Scenes().back().module, "ho_honest");
  EXPECT_EQ(replays.Rooms().back().module, "rm_villagesquare");
  ASSERT_EQ(replays.Chapters().size(), 2u);
  EXPECT_EQ(replays.Chapters().front().folder, "level1");

  struct Refused {
    const char* why;
    ReplayChapter chapter;
  };
  // Each row breaks a single rule and is sound otherwise; order 1 is taken, for instance, while
  // level3 is still free.
  const std::vector<Refused> refused = {
      {"order taken", {.order = 1, .folder = "level3"}},
      {"folder taken", {.order = 3, .folder = "level2"}},
      {"no folder", {.order = 5, .folder = ""}},
  };
  for (const Refused& row : refused) {
    SCOPED_TRACE(row.why);
    EXPECT_FALSE(replays.AddChapter(row.chapter));
  }
  // A refused chapter leaves nothing behind, neither itself nor any rows.
  EXPECT_EQ(replays.Chapters().size(), 2u);
  EXPECT_EQ(replays.MiniGames().size(), 4u);
}

// In a module path the prefix before the underscore gives way to "mod": mg_mglock lies in its own
// directory as mod_mglock. Rooms and hidden scenes follow the same rule.
TEST(ReplayCatalogue, ModulePathsAndChapterFolders) {
  struct Row {
    const char* folder;
    const char* module;
    const char* path;
  };
  const std::vector<Row> rows = {
      {"level1", "mg_mglock", "assets/levels/level1/mg_mglock/mod_mglock"},
      {"levelext", "ho_hoknowledge", "assets/levels/levelext/ho_hoknowledge/mod_hoknowledge"},
      {"level1", "rm_mediumsstudy", "assets/levels/level1/rm_mediumsstudy/mod_mediumsstudy"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ReplayCatalogue::ModulePath(row.folder, row.module), row.path);
  // A room stands in the folder of the chapter at its place in the catalogue.
  ReplayCatalogue replays;
  // Order 2 is left out on purpose. With the gap, level3 is the second chapter in the list but has
  // order 3, so a folder looked up by position would be wrong.
  const std::vector<std::pair<int, std::string>> chapters = {
      {1, "level1"}, {3, "level3"}, {4, "levelext"}};
  // The rooms are given without a folder, which the catalogue has to fill in from the chapter.
  for (const auto& [order, folder] : chapters)
    ASSERT_TRUE(replays.AddChapter(
        {.order = order, .folder = folder, .rooms = {{"rm_" + folder, order}}}));
  const std::vector<game::ExpeditionRoomRow> rooms = replays.Rooms();
  ASSERT_EQ(rooms.size(), chapters.size());
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    EXPECT_EQ(rooms[i].level, chapters[i].first);
    EXPECT_EQ(rooms[i].folder, chapters[i].second);
  }
  // A row that names its folder keeps it.
  ASSERT_TRUE(replays.AddChapter(
      {.order = 2, .folder = "level2", .rooms = {{"rm_elsewhere", 2, "", {}, "levelext"}}}));
  // Order 2 now falls between level1 and level3, so the new room stands at index 1. Its folder is
  // levelext as its row says, not the level2 of its chapter.
  EXPECT_EQ(replays.Rooms()[1].folder, "levelext");
}

// The rows are the install's: every world of the engine, and the next run,
// reads the same catalogue.
TEST(ReplayCatalogue, EveryWorldReadsTheInstallsRows) {
  testing_support::ChapterRig rig(
      testing_support::ChapterRigSetup{.replays = testing_support::AddFixtureReplays,
                                       .chapter = testing_support::FixtureRigChapter()});
  // The profile is made before the start, and the wait gives the world time to load its modules,
  // which the check below confirms.
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);
  ASSERT_EQ(rig.world().ModuleNames().empty(), false);
  EXPECT_EQ(Modules(rig.world().replays().MiniGames()), std::vector<std::string>{"mg_lock@level1"});
  EXPECT_EQ(Modules(rig.world().replays().Scenes()), std::vector<std::string>{"ho_desk@level1"});
  EXPECT_EQ(RoomModules(rig.world().replays().Rooms()),
            (std::vector<std::string>{"rm_hall", "rm_study"}));
  // After the restart the world is asked for afresh, not kept from before. Its catalogue must
  // still hold two rooms; four would mean that the rows had been added a second time.
  rig.Restart();
  rig.Start();
  rig.Wait(2.0);
  EXPECT_EQ(rig.world().replays().Rooms().size(), 2u);
}

}  // namespace
