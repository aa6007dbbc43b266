// Chapter 2 as the game installs it while its rooms, scenes and mini-games
// are not built: the switch that chapter 1's end makes into it is refused
// with a trace for each missing module and leads back to the menu, and the
// player's record still holds the chapter and its room for a later build.
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/game_mode.h"
#include "support/level1_registration.h"
#include "support/level2_rig.h"

namespace game {
namespace {

using testing_support::ChapterRig;

TEST(Level2UnbuiltRoomsTest, ChapterOnesEndIntoItGoesBackToTheMenuAndKeepsTheRecord) {
  ChapterRig rig(testing_support::ChapterRigSetup{
      .assets_root = HOG_SOURCE_ASSETS,
      .content =
          [](platform::ModuleRegistry& r, testing_support::ChapterJournal&) {
            RegisterMenuModules(r);
            testing_support::RegisterLevel1Modules(r);
            testing_support::RegisterLevel2Modules(r);
          },
      .chapter = "level2"});
  rig.NewProfile();
  // As the torture chamber's end leaves the record.
  ProfileRecord saved;
  saved.gamemode = static_cast<int>(GameMode::casual);
  ProgressCommon& run = saved.progress["std"].common;
  run.chapter = "level2";
  run.gamestart = true;
  run.currentroom = "rm_villagesquare";
  rig.Save(saved);
  rig.Start();
  rig.Wait(3.0);

  for (const SceneModuleRow& row : level2::Level2Spec().scenes) {
    if (row.factory) continue;
    const std::string line =
        "common.LevelLoad: module '" + SceneModulePath(level2::Level2Spec(), row) + "'";
    EXPECT_EQ(rig.LogCount(line), 1) << row.name;
  }
  EXPECT_EQ(rig.LogCount("level2: its scene data misses what its modules need; back to the menu"),
            1);
  EXPECT_EQ(rig.world().FindAs<StoryChapter>("level2"), nullptr);
  const ProfileRecord stored = rig.Stored();
  ASSERT_TRUE(stored.progress.contains("std"));
  EXPECT_EQ(stored.progress.at("std").common.chapter, "level2");
  EXPECT_EQ(stored.progress.at("std").common.currentroom,
            std::optional<std::string>("rm_villagesquare"));
}

}  // namespace
}  // namespace game
