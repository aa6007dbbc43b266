// Chapter 1's full HUD on the game's own layout: no HUD button lies over a
// slot of the inventory bar, so every item in view takes the press of a drag.
#include <string>

#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "support/level1_rig.h"

namespace {

TEST(HudBarClearanceTest, NoHudButtonCoversASlotOfTheInventoryBar) {
  testing_support::ChapterRig rig(testing_support::Level1RigSetup());
  rig.NewProfile();
  rig.Start();
  rig.Wait(10.0);
  for (int k = 1; k <= 7; ++k) {
    const std::string slot = "spr_int_inventory_slot" + std::to_string(k);
    const platform::Object* o = rig.scene().Find(slot);
    ASSERT_NE(o, nullptr) << slot;
    const platform::Object* top =
        rig.platform().input().HitAt(platform::InputAreaCentre(rig.scene(), *o));
    const std::string name = top ? top->Name() : "";
    EXPECT_EQ(name.rfind("obj_int_button_", 0), std::string::npos) << slot << " under " << name;
    EXPECT_EQ(name.rfind("spr_int_button_", 0), std::string::npos) << slot << " under " << name;
  }
}

}  // namespace
