// Chapter 2 as the game installs it, entered from the record chapter 1's
// end leaves: every module loads, the chapter starts in the village square,
// and the record still names the chapter and its room.
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/game_mode.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using testing_support::ChapterRig;

TEST(Level2EntryTest, ChapterOnesEndLeadsIntoTheVillageSquare) {
  ChapterRig rig(testing_support::ChapterRigSetup{
      .assets_root = HOG_SOURCE_ASSETS,
      .content =
          [](platform::ModuleRegistry& r, testing_support::ChapterJournal&) {
            RegisterMenuModules(r);
            RegisterChapterModules(r, level1::Level1Spec());
            RegisterChapterModules(r, level2::Level2Spec());
          },
      .chapter = level2::Level2Spec()});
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

  for (const SceneModuleRow& row : level2::Level2Spec().scenes) EXPECT_TRUE(row.factory) << row.name;
  EXPECT_EQ(rig.LogCount("common.LevelLoad: module"), 0);
  EXPECT_EQ(rig.LogCount("misses what its modules need"), 0);
  EXPECT_NE(rig.world().FindAs<StoryChapter>("level2"), nullptr);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_villagesquare"));
  const ProfileRecord stored = rig.Stored();
  ASSERT_TRUE(stored.progress.contains("std"));
  EXPECT_EQ(stored.progress.at("std").common.chapter, "level2");
  EXPECT_EQ(stored.progress.at("std").common.currentroom,
            std::optional<std::string>("rm_villagesquare"));
}

}  // namespace
}  // namespace game
