// A chapter's table may name the HUD rows its start adds in place of the
// whole story HUD.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/story_hud.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/table_chapter.h"

namespace game {
namespace {

using testing_support::ChapterJournal;
using testing_support::ChapterRig;
using testing_support::ChapterRigSetup;

TEST(ChapterHudRowsTest, StoryWidgetsAreTakenByIdInTheStoryOrderWithTheirZ) {
  // The task header is in no row of the story HUD.
  const std::vector<HudWidgetRow> rows =
      StoryHudWidgets({InterfaceWidget_BtnMap, InterfaceWidget_Pause, InterfaceWidget_Dialog,
                       InterfaceWidget_TaskHeader});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, InterfaceWidget_Pause);
  EXPECT_EQ(rows[0].z, 10000000);
  EXPECT_EQ(rows[1].id, InterfaceWidget_BtnMap);
  EXPECT_EQ(rows[1].z, 15);
  EXPECT_EQ(rows[2].id, InterfaceWidget_Dialog);
  EXPECT_EQ(rows[2].z, std::nullopt);
}

// The fixture chapter's scenes with the inventory bar and the input lock.
std::shared_ptr<ChapterSpec> BarAndLockTable() {
  return std::make_shared<ChapterSpec>(
      ChapterSpec{.name = "level1",
                  .progress_type = "std",
                  .start_room = "rm_hall",
                  .scenes = testing_support::SceneRowsOf(testing_support::kFixtureRooms),
                  .hud = ChapterHudRows{.widgets = {{InterfaceWidget_Inventory, 14}},
                                        .extras = {{.plain = &Interface::LockAdd}}}});
}

TEST(ChapterHudRowsTest, TheStartAddsOnlyTheRowsItsTableNames) {
  ChapterRig rig(ChapterRigSetup{
      .game_folders = {"interface", "shared/interface"},
      .content =
          [](platform::ModuleRegistry& registry, ChapterJournal& journal) {
            // Ahead of the fixture chapter's own start, which takes no HUD.
            registry.Register(std::string(testing_support::kFixtureChapterPath), [] {
              return std::make_unique<testing_support::TableChapter>(BarAndLockTable());
            });
            testing_support::RegisterFixtureChapter(registry, journal);
          },
      .chapter = BarAndLockTable()});
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  ASSERT_EQ(rig.room().GetCurrent(), "rm_hall");
  EXPECT_NE(rig.world().Find("int_inventory"), nullptr);
  EXPECT_TRUE(rig.scene().Exists("obj_int_lock"));
  for (const char* absent : {"int_pause", "int_button_menu", "int_map", "int_tutorial"})
    EXPECT_EQ(rig.world().Find(absent), nullptr) << absent;
}

}  // namespace
}  // namespace game
