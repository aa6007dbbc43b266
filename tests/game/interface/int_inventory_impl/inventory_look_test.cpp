// The inventory look: slides, the opening morph of a flight, holder moves
// and the arrows' glow, on the fixture chapter.
#include <gtest/gtest.h>

#include "game/interface/int_inventory_impl/inventory_look.h"
#include "support/hud/inventory_rig.h"

namespace {

using platform::Num;
using testing_support::InventoryRig;

// The lookup result is dereferenced at once, so the rig's world must already hold the look module.
// Tests use this to drive the look directly, past the bar that normally calls it.
game::InventoryLook& Look(InventoryRig& rig) {
  return *rig.world().FindAs<game::InventoryLook>(game::InventoryLook::kName);
}

TEST(InventoryLook, HangsUnderTheCoreAndForceShowsWithoutASlide) {
  InventoryRig rig;  // a saved auto-hide off forces the bar up
  EXPECT_EQ(rig.ParentOf("int_inventory_impl"), "int_inventory");
  EXPECT_EQ(rig.ParentOf("int_inventory"), "__hud_layer");
  EXPECT_EQ(rig.scene().GetNum("int_inventory", Num::pos_z), 14);
  EXPECT_EQ(rig.BarY(), 0);
  EXPECT_EQ(rig.Sounds("aud_inv_slide_open"), 0);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_header", Num::inputrect_w), 260);
}

TEST(InventoryLook, ASlideDownTakesItsFullTimeFromWhereverItStarts) {
  // With these two arguments the bar starts lowered; the next test asserts the same start as 94.
  InventoryRig rig(std::nullopt, true);
  rig.Run([&] {
    // Starting at 40 leaves 54 of the 94 units to go. If the time shrank with the distance, a
    // slide of about 0.4 s would end after about 0.23 s, and the check at 0.38 s would find it
    // already at 94.
    rig.scene().SetNum("obj_int_inventory", Num::pos_y, 40);
    Look(rig).HideAnim("hide");
  });
  EXPECT_EQ(rig.Sounds("aud_inv_slide_close"), 1);
  rig.platform().Advance(0.38);
  EXPECT_GT(rig.BarY(), 40);
  EXPECT_LT(rig.BarY(), 94);
  rig.Wait(0.03);
  EXPECT_EQ(rig.BarY(), 94);
  EXPECT_EQ(rig.scene().GetNum("obj_int_inventory_back", Num::inputrect_x), -130);
}

TEST(InventoryLook, TheHintsSlideUpChangesOnlyTheLook) {
  InventoryRig rig(std::nullopt, true);
  ASSERT_EQ(rig.BarY(), 94);
  // The operation is called by name with its arguments in an array. The bar rises to 0 while
  // IsOpened stays false, so a bar's position can't be used to tell whether it is open.
  rig.Run([&] { Look(rig).CallOperation("ShowAnim", platform::Value::array({"show"})); });
  rig.Wait(0.45);
  EXPECT_EQ(rig.BarY(), 0);
  EXPECT_FALSE(rig.bar().IsOpened());
}

TEST(InventoryLook, ArrowGlowsFadeInTheirShareOfTheTime) {
  InventoryRig rig;
  const std::string glow = "spr_int_inventory_arrow_left_focus";
  rig.Run([&] {
    // The glow starts half lit, so only half of the way is left: it is still rising at 0.13 s and
    // done at 0.16 s. The leave fade below starts from 1.0 and takes the whole time, between 0.28
    // and 0.31 s.
    rig.scene().SetNum(glow, Num::alp, 0.5);
    Look(rig).ArrowMouseEnterAnim("left");
  });
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_HAND"));
  rig.platform().Advance(0.13);
  EXPECT_LT(rig.scene().GetNum(glow, Num::alp), 1.0);
  rig.Wait(0.03);
  EXPECT_EQ(rig.scene().GetNum(glow, Num::alp), 1.0);
  rig.Run([&] { Look(rig).ArrowMouseLeaveAnim("left"); });
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_DEFAULT"));
  rig.platform().Advance(0.28);
  EXPECT_GT(rig.scene().GetNum(glow, Num::alp), 0.0);
  rig.Wait(0.03);
  EXPECT_EQ(rig.scene().GetNum(glow, Num::alp), 0.0);
}

TEST(InventoryLook, MovesChangeScaleAndAlphaOnlyWhenLeavingOrEntering) {
  InventoryRig rig;
  struct Case {
    int kind;
    double want;
  };
  // Each holder starts at 0.5 in scale and alpha, a value that is neither end: kind 0 must keep
  // it, kind 1 must bring both to 0 and kind 2 must bring both to 1. The position reaches its
  // target for each kind.
  for (const Case c : {Case{0, 0.5}, Case{1, 0.0}, Case{2, 1.0}}) {
    const std::string holder = "hub_test_" + std::to_string(c.kind);
    rig.Run([&] {
      rig.scene().Create(platform::ObjectKind::Obj, holder, "obj_int_inventory");
      rig.scene().SetParams(holder, {{"scale_x", 0.5}, {"scale_y", 0.5}, {"alp", 0.5}});
      Look(rig).ItemMoveAnim(holder, c.kind, {84, 25}, "item_move_test");
    });
    rig.Wait(0.31);
    EXPECT_EQ(rig.scene().GetNum(holder, Num::pos_x), 84) << c.kind;
    EXPECT_EQ(rig.scene().GetNum(holder, Num::scale_x), c.want) << c.kind;
    EXPECT_EQ(rig.scene().GetNum(holder, Num::alp), c.want) << c.kind;
  }
}

TEST(InventoryLook, PickedObjectShrinksWhileItsIconGrowsBeforeTheFlight) {
  InventoryRig rig;
  rig.Add("inv_key", "spr_hall_key");
  EXPECT_EQ(rig.ParentOf("inv_key_morph"), "fly_int_inventory_key_1");
  EXPECT_EQ(rig.ParentOf("fx_hall_key_top"), "fly_int_inventory_key_1");
  // In the middle of the morph both scales lie strictly between 0 and 1, which shows that the
  // shrinking and the growing overlap. The bottom effect and the flight have not started.
  rig.Wait(0.15);
  const double picked = rig.scene().GetNum("spr_hall_key", Num::scale_x);
  const double icon = rig.scene().GetNum("inv_key_morph", Num::scale_x);
  EXPECT_GT(picked, 0.0);
  EXPECT_LT(picked, 1.0);
  EXPECT_GT(icon, 0.0);
  EXPECT_LT(icon, 1.0);
  EXPECT_FALSE(rig.scene().Exists("fx_hall_key_bot"));
  EXPECT_FALSE(rig.platform().transporter().IsFlying("fly_int_inventory_key_1"));
  // At 0.35 s in total the morph is over; the bottom effect has been made and the transporter has
  // taken the holder.
  rig.Wait(0.2);
  EXPECT_TRUE(rig.scene().Exists("fx_hall_key_bot"));
  EXPECT_TRUE(rig.platform().transporter().IsFlying("fly_int_inventory_key_1"));
}

}  // namespace
