// A saved game's load on chapter 1's own assets: an item picked up before
// joins the bar at once, its pick-up gone, with nothing flying and no trace
// of a second deletion.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/level1_table.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/log_lines.h"

namespace game {
namespace {

using testing_support::ChapterRig;

struct SavedPickUp {
  const char* event;
  const char* pickup;
  const char* item;
};

const std::vector<SavedPickUp> kSavedPickUps = {
    {"get_keycard", "spr_laboratory_keycard", "inv_keycard"},
    // A scene's part: the scene deletes its picture itself as it flies.
    {"get_thorns34", "spr_hofamilyhistory_thorns34", "inv_thorns44"},
};

bool InBar(ChapterRig& rig, const std::string& item) {
  auto* bar = rig.world().FindAs<InventoryWidget>(InventoryWidget::kName);
  if (!bar) return false;
  for (const InventoryEntry& entry : bar->Entries())
    if (entry.name == item) return true;
  return false;
}

TEST(Level1SavedPickUps, JoinTheBarAtOnceOnLoadWithoutAFlight) {
  for (const SavedPickUp& c : kSavedPickUps) {
    SCOPED_TRACE(c.event);
    ChapterRig rig(level1::Level1Spec());
    rig.NewProfile();
    ProfileRecord record;
    record.progress["std"].events[c.event].done = 1;
    rig.Save(record);
    rig.Start();
    EXPECT_FALSE(rig.scene().Exists(c.pickup));
    EXPECT_TRUE(InBar(rig, c.item));
    auto* bar = rig.world().FindAs<InventoryWidget>(InventoryWidget::kName);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->FlightsUnderWay(), 0);
    rig.Wait(2.0);
    EXPECT_FALSE(rig.scene().Exists(c.pickup));
    EXPECT_EQ(test_support::CountLogLines(rig.platform().log(),
                                          "no object '" + std::string(c.pickup) + "'"),
              0);
    EXPECT_FALSE(rig.platform().device().LevelLoading());
  }
}

}  // namespace
}  // namespace game
