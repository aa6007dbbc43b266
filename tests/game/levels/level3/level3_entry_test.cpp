// Chapter 3 as the game installs it, entered from the record chapter 2's
// end leaves: every module loads, the chapter starts at the castle wall,
// and the record still names the chapter and its room.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/menu/menu_modules.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using testing_support::ChapterRig;

TEST(Level3EntryTest, ChapterTwosEndLeadsIntoTheCastleWall) {
  ChapterRig rig(testing_support::ChapterRigSetup{
      .assets_root = HOG_SOURCE_ASSETS,
      .content =
          [](platform::ModuleRegistry& r, testing_support::ChapterJournal&) {
            RegisterMenuModules(r);
            RegisterChapterModules(r, level2::Level2Spec());
            RegisterChapterModules(r, level3::Level3Spec());
          },
      .chapter = level3::Level3Spec()});
  rig.NewProfile();
  const ProfileRecord left =
      testing_support::RecordOfParts(testing_support::EndRecordOf(level2::Level2Spec()));
  ASSERT_EQ(left.progress.at("std").common.chapter, "level3") << "chapter 2's end record";
  rig.Save(left);
  rig.Start();
  rig.Wait(3.0);

  for (const SceneModuleRow& row : level3::Level3Spec().scenes) EXPECT_TRUE(row.factory) << row.name;
  EXPECT_EQ(rig.LogCount("common.LevelLoad: module"), 0);
  EXPECT_EQ(rig.LogCount("misses what its modules need"), 0);
  EXPECT_NE(rig.world().FindAs<StoryChapter>("level3"), nullptr);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_castlewall"));
  EXPECT_TRUE(rig.IsDone("opn_castlewall"));
  // Chapter 2's story stays done under the new chapter.
  EXPECT_TRUE(rig.IsDone("see_outro2"));
  const ProfileRecord stored = rig.Stored();
  ASSERT_TRUE(stored.progress.contains("std"));
  EXPECT_EQ(stored.progress.at("std").common.chapter, "level3");
  EXPECT_EQ(stored.progress.at("std").common.currentroom,
            std::optional<std::string>("rm_castlewall"));
}

}  // namespace
}  // namespace game
