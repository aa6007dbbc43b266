// The inventory bar of chapter 1's HUD: every slot in view takes its own
// clicks and drags, with no button of the HUD lying over it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "support/chapter_rig.h"
#include "support/room_chapter_rig.h"

namespace {

// Fills the inventory bar with seven items in a saved room, then hit-tests the centre of each
// visible one. The topmost object there must be the item or its parent, so a HUD button lying over
// a slot fails the test under its own name.
TEST(InventoryBarClearance, EverySlotInViewTakesItsItemsPress) {
  testing_support::RoomChapterRig rig(
      testing_support::GameAssetsSetup(testing_support::GameChapter("level1")), "rm_mediumsstudy");
  rig.BeginSavedIn("rm_mediumsstudy", {"beg_level1", "opn_mediumsstudy", "clk_tutorialcheck"});
  const std::vector<std::string> items = {"inv_keycard",  "inv_corks",   "inv_chamomile",
                                          "inv_lavender", "inv_melissa", "inv_treat",
                                          "inv_letter"};
  for (const std::string& item : items) rig.Give({item.c_str()});
  rig.Wait(2.0);
  platform::SceneGraph& scene = rig.scene();
  int in_view = 0;
  for (const std::string& item : items) {
    const platform::Object* o = scene.Find(item);
    ASSERT_NE(o, nullptr) << item;
    // Items out of view are skipped, which alone would let an empty bar pass. The count after the
    // loop prevents that by requiring all seven.
    if (!scene.EffectivelyVisible(*o)) continue;
    ++in_view;
    const std::optional<platform::Rect> bounds = scene.DrawnBounds(item);
    ASSERT_TRUE(bounds) << item;
    const std::string hit = platform::HitTest(scene, bounds->Center());
    // A hit on the parent counts too, since the press still lands on the item's own holder.
    EXPECT_TRUE(hit == item || scene.ParentName(item) == hit) << item << " lies under " << hit;
  }
  EXPECT_EQ(in_view, 7) << "the bar shows seven slots";
}

}  // namespace
