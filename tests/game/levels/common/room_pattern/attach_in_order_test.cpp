// The end state that hangs objects under another on the workshop fixture
// room: in the given order, where they stand on screen, gone with their new
// parent; a replay that meets a taken object skips it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

constexpr const char* kCarrier = "anm_workshop_clk_lamp";

std::vector<std::string> ChildrenOf(RoomRig& rig, const std::string& name) {
  std::vector<std::string> out;
  const platform::Object* o = rig.scene().Find(name);
  if (!o) return out;
  for (const platform::Object* child : o->Children()) out.push_back(child->Name());
  return out;
}

TEST(AttachInOrderTest, TheObjectsGoUnderTheCarrierInOrderAndKeepTheirPlaceOnScreen) {
  RoomRig rig;
  rig.Begin();
  const double shelf_x = rig.scene().GetNum("spr_workshop_shelf", platform::Num::pos_x);
  rig.Run([&] {
    game::ApplyEndState(rig.world(),
                        {game::AttachInOrder(kCarrier, {"spr_workshop_screen", "spr_workshop_gone",
                                                        "spr_workshop_shelf"})});
  });
  EXPECT_EQ(ChildrenOf(rig, kCarrier),
            (std::vector<std::string>{"spr_workshop_screen", "spr_workshop_shelf"}));
  // The carrier stands at x 500: the shelf's x is now taken from there.
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_shelf", platform::Num::pos_x), shelf_x - 500.0);
  EXPECT_EQ(rig.LogCount("AttachInOrder"), 0);
  rig.Run([&] { game::ApplyEndState(rig.world(), {game::Delete(kCarrier)}); });
  EXPECT_FALSE(rig.scene().Exists("spr_workshop_shelf"));
  EXPECT_FALSE(rig.scene().Exists("spr_workshop_screen"));
}

TEST(AttachInOrderTest, AMissingCarrierLeavesEverythingWhereItIsWithATrace) {
  RoomRig rig;
  rig.Begin();
  const std::string parent = rig.scene().ParentName("spr_workshop_shelf");
  rig.Run([&] {
    game::ApplyEndState(rig.world(),
                        {game::AttachInOrder("anm_workshop_gone", {"spr_workshop_shelf"})});
  });
  EXPECT_EQ(rig.scene().ParentName("spr_workshop_shelf"), parent);
  EXPECT_GE(rig.LogCount("AttachInOrder"), 1);
}

}  // namespace
