// The inventory bar on the fixture chapter: flights into the slots, stacks,
// scrolling between the arrows, drags onto the scene and the auto-hide rule.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/item_drop.h"
#include "game/shared/interface/widgets/slot_strip/slot_strip.h"
#include "platform/hit_test.h"
#include "support/hud/inventory_rig.h"
#include "support/platform/log_lines.h"

namespace {

using platform::Num;
using testing_support::InventoryRig;

constexpr double kShownY = 0;
constexpr double kHiddenY = 94;

TEST(InventoryBarView, PositionsAndScrollingFollowTheLeftIndex) {
  struct Case {
    const char* what;
    int got, want;
  };
  const Case cases[] = {
      {"left of the view", game::InvGetObjPos(1, 2, 7), -1},
      {"first slot", game::InvGetObjPos(2, 2, 7), 0},
      {"right of the view", game::InvGetObjPos(9, 2, 7), 7},
      {"ninth add with n 7", game::LeftAfterAdd(8, 1, 7), 2},
      {"add in view", game::LeftAfterAdd(3, 0, 7), 0},
      {"show the first entry", game::LeftToShow(0, 2, 7), 0},
      {"show index 8", game::LeftToShow(8, 0, 7), 2},
      {"show one in view", game::LeftToShow(4, 2, 7), 2},
      {"remove in view, L 2", game::LeftAfterRemove(3, 2, 7), 1},
      {"remove left of the view", game::LeftAfterRemove(0, 2, 7), 1},
      {"remove right of the view", game::LeftAfterRemove(9, 2, 7), 2},
      {"remove in view, L 0", game::LeftAfterRemove(3, 0, 7), 0},
      {"leaving to the left", game::MoveKind(0, -1, 7), 1},
      {"leaving to the right", game::MoveKind(6, 7, 7), 1},
      {"entering from the right", game::MoveKind(7, 6, 7), 2},
      {"jump past the view stays hidden", game::MoveKind(-1, 7, 7), 1},
      {"within the view", game::MoveKind(2, 3, 7), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(InventoryBar, PickedObjectFliesIntoItsSlot) {
  InventoryRig rig;
  int ended = 0;
  rig.Add("inv_key", "spr_hall_key", [&] { ++ended; });
  EXPECT_EQ(rig.Items(), std::vector<std::string>{"inv_key"});
  // The slot exists at once but stays empty while the object flies.
  EXPECT_EQ(rig.ParentOf("inv_key"), "itm_int_inventory_key");
  EXPECT_EQ(rig.ParentOf("hub_int_inventory_key"), "obj_int_inventory");
  EXPECT_EQ(rig.scene().GetNum("sub_int_inventory_key", Num::scale_x), 0);
  EXPECT_EQ(rig.ParentOf("spr_hall_key"), "fly_int_inventory_key_1");
  EXPECT_EQ(rig.ParentOf("fly_int_inventory_key_1"), "int_top");
  EXPECT_TRUE(rig.scene().Exists("inv_key_morph"));
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 1);
  EXPECT_EQ(ended, 0);
  rig.Wait(2.0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(rig.scene().Exists("fly_int_inventory_key_1"));
  EXPECT_FALSE(rig.scene().Exists("spr_hall_key"));
  EXPECT_EQ(rig.scene().GetNum("sub_int_inventory_key", Num::scale_x), 1);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_slot1", Num::visible), 0);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_slot2", Num::visible), 1);
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  EXPECT_EQ(rig.BarY(), kShownY);
}

TEST(InventoryBar, EqualNamesStackInOneSlotAndLeaveTogether) {
  InventoryRig rig;
  rig.Add("inv_key", "spr_hall_key");
  rig.Add("inv_key", "spr_hall_vase");
  ASSERT_EQ(rig.bar().Entries().size(), 1u);
  EXPECT_EQ(rig.bar().Entries()[0].count, 2);
  EXPECT_EQ(rig.ParentOf("spr_hall_vase"), "fly_int_inventory_key_2");
  rig.Wait(2.0);
  EXPECT_FALSE(rig.scene().Exists("fly_int_inventory_key_2"));
  rig.Remove("inv_key");
  EXPECT_TRUE(rig.Items().empty());
  EXPECT_FALSE(rig.scene().Exists("hub_int_inventory_key"));
  // Parked with its own handlers back, waiting for a later add.
  EXPECT_EQ(rig.ParentOf("inv_key"), "int_inventory_items_hub");
  const auto drop = rig.scene().GetHandler("inv_key", platform::InputEvent::Drop);
  ASSERT_TRUE(drop && drop->fn);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_slot1", Num::visible), 1);
  rig.Add("inv_key");
  EXPECT_EQ(rig.ParentOf("inv_key"), "itm_int_inventory_key");
  EXPECT_EQ(rig.bar().Entries()[0].count, 1);
}

TEST(InventoryBar, ScrollsBetweenTheArrows) {
  InventoryRig rig(3);
  for (const char* item : {"inv_key", "inv_coin", "inv_letter", "inv_gear", "inv_vase"})
    rig.Add(item);
  EXPECT_EQ(rig.bar().LeftIndex(), 2);  // the last three in view
  rig.Wait(0.5);
  auto arrow_input = [&](const char* side) {
    return rig.scene().GetNum(std::string("obj_int_inventory_btn_") + side, Num::input);
  };
  EXPECT_EQ(arrow_input("left"), 1);
  EXPECT_EQ(arrow_input("right"), 0);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_btn_right_na", Num::visible), 1);
  const int sounds = rig.Sounds("aud_inv_next_stuff");
  ASSERT_TRUE(rig.platform().Click("obj_int_inventory_btn_left"));
  EXPECT_EQ(rig.bar().LeftIndex(), 1);
  // A click while the holders move scrolls nothing, but still sounds.
  rig.Run([&] { rig.bar().ArrowClick("left"); });
  rig.platform().Click("obj_int_inventory_btn_left");
  EXPECT_EQ(rig.bar().LeftIndex(), 1);
  EXPECT_EQ(rig.Sounds("aud_inv_next_stuff"), sounds + 2);
  rig.Wait(0.35);
  EXPECT_EQ(arrow_input("right"), 1);
  ASSERT_TRUE(rig.platform().Click("obj_int_inventory_btn_right"));
  EXPECT_EQ(rig.bar().LeftIndex(), 2);
  rig.Wait(0.35);
  // The holders stand in their slots: in view at scale 1 would be wrong,
  // they rest at their own scale, and the ones off the side are hidden.
  EXPECT_EQ(rig.scene().GetNum("hub_int_inventory_key", Num::alp), 0);
  EXPECT_EQ(rig.scene().GetNum("hub_int_inventory_vase", Num::pos_x), -86);
  rig.Run([&] { rig.hud().InventoryShowObject("inv_key"); });
  EXPECT_EQ(rig.bar().LeftIndex(), 0);
  rig.Wait(0.35);
  EXPECT_EQ(rig.scene().GetNum("hub_int_inventory_key", Num::alp), 1);
  EXPECT_EQ(rig.scene().GetNum("hub_int_inventory_key", Num::pos_x), -256);
}

TEST(InventoryBar, RemovingInViewClosesTheGapFromTheLeft) {
  InventoryRig rig(3);
  for (const char* item : {"inv_key", "inv_coin", "inv_letter", "inv_gear", "inv_vase"})
    rig.Add(item);
  rig.Remove("inv_gear");
  EXPECT_EQ(rig.bar().LeftIndex(), 1);
  rig.Remove("inv_key");  // left of the view
  EXPECT_EQ(rig.bar().LeftIndex(), 0);
  rig.Remove("inv_absent");
  EXPECT_EQ(rig.Items(), (std::vector<std::string>{"inv_coin", "inv_letter", "inv_vase"}));
  rig.Wait(0.35);
  EXPECT_EQ(rig.scene().GetNum("hub_int_inventory_vase", Num::pos_x), -86);
}

TEST(InventoryBar, DropOnTheUsePlaceTakesTheItem) {
  InventoryRig rig;
  rig.BindUse("inv_key", "spr_hall_vase");
  rig.Add("inv_key");
  rig.Wait(0.5);
  ASSERT_TRUE(rig.platform().Drag("inv_key", "spr_hall_vase"));
  EXPECT_TRUE(rig.Items().empty());
  EXPECT_EQ(rig.ParentOf("inv_key"), "int_inventory_items_hub");
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_DEFAULT"));
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  EXPECT_FALSE(rig.bar().Dragging());
  EXPECT_FALSE(rig.scene().Exists("itm_int_inventory_key"));
}

// By hand: pressed, carried with the button held and let go over a place;
// or clicked, moved and clicked again there. A slight wobble of the press
// still picks the item.
enum class Hand { kHeld, kClickClick, kWobble };

// Over `onto`, the place or a picture that takes no input.
void Gesture(InventoryRig& rig, Hand hand, const std::string& onto) {
  const platform::Object* item = rig.scene().Find("inv_key");
  const platform::Object* place = rig.scene().Find(onto);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(place, nullptr);
  const platform::Vec2 from = platform::InputAreaCentre(rig.scene(), *item);
  const platform::Vec2 to = platform::InputAreaCentre(rig.scene(), *place);
  const platform::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
  platform::Platform& p = rig.platform();
  p.MouseMove(from.x, from.y);
  p.MouseDown(from.x, from.y);
  if (hand == Hand::kHeld) {
    p.MouseMove(mid.x, mid.y);
    p.MouseMove(to.x, to.y);
    p.MouseUp(to.x, to.y);
    return;
  }
  if (hand == Hand::kWobble) p.MouseMove(from.x + 3, from.y - 3);
  p.MouseUp(p.input().Pointer().x, p.input().Pointer().y);
  EXPECT_EQ(rig.bar().Dragging(), std::optional<std::string>("inv_key"));
  p.MouseMove(mid.x, mid.y);
  p.MouseMove(to.x, to.y);
  p.MouseDown(to.x, to.y);
  p.MouseUp(to.x, to.y);
}

TEST(InventoryBar, AnItemCarriedByHandIsAppliedWhereItIsLetGoOrFliesBack) {
  const std::string kVase = "spr_hall_vase";
  const std::string kNothing = "spr_hall_clock";
  struct Case {
    const char* what;
    Hand hand;
    std::string to;
    bool applied;
  };
  for (const Case& c : {Case{"held onto the place", Hand::kHeld, kVase, true},
                        Case{"clicked, then clicked on the place", Hand::kClickClick, kVase, true},
                        Case{"wobbled, then clicked on the place", Hand::kWobble, kVase, true},
                        Case{"held over nothing", Hand::kHeld, kNothing, false},
                        Case{"clicked, then clicked on nothing", Hand::kClickClick, kNothing,
                             false}}) {
    InventoryRig rig;
    rig.BindUse("inv_key", "spr_hall_vase");
    rig.Add("inv_key");
    rig.Wait(0.5);
    Gesture(rig, c.hand, c.to);
    EXPECT_FALSE(rig.bar().Dragging()) << c.what;
    EXPECT_FALSE(rig.platform().input().Dragging()) << c.what;
    if (c.applied) {
      EXPECT_TRUE(rig.Items().empty()) << c.what;
      continue;
    }
    EXPECT_EQ(rig.Items(), std::vector<std::string>{"inv_key"}) << c.what;
    rig.Wait(1.5);
    EXPECT_EQ(rig.ParentOf("itm_int_inventory_key"), "sub_int_inventory_key") << c.what;
    EXPECT_EQ(rig.scene().GetNum("inv_key", Num::input), 1) << c.what;
    EXPECT_EQ(rig.bar().FlightsUnderWay(), 0) << c.what;
  }
}

// The item's own drop handler (the room's use) refuses the place.
void RefuseDrops(InventoryRig& rig, const std::string& item, int& refused) {
  rig.scene().SetHandler(item, platform::InputEvent::Drop,
                         platform::Handler{rig.platform().lifetime().Current(),
                                           [&refused](const platform::Value&) { ++refused; }});
}

void OpenBar(InventoryRig& rig) {
  rig.Run([&] { rig.hud().InventoryOpen(); });
  rig.Wait(0.5);
}

TEST(InventoryBar, DropOnAWrongPlaceFliesBackAndIgnoresDropsMeanwhile) {
  InventoryRig rig(std::nullopt, true);
  int refused = 0;
  RefuseDrops(rig, "inv_key", refused);
  rig.Add("inv_key");
  rig.Wait(0.5);
  EXPECT_EQ(rig.BarY(), kHiddenY);  // nothing flew, auto-hide on: still closed
  OpenBar(rig);
  ASSERT_EQ(rig.BarY(), kShownY);
  ASSERT_TRUE(rig.platform().Drag("inv_key", "gzz_hall_cabinet"));
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(rig.Items(), std::vector<std::string>{"inv_key"});
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 1);
  EXPECT_EQ(rig.scene().GetNum("inv_key", Num::input), 0);
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_DEFAULT"));
  // The drop went to the item, not to the zone's gate below it.
  EXPECT_TRUE(rig.journal().With({"zz_cabinet."}).empty());
  rig.Run([&] {
    rig.platform().input().Call("inv_key", platform::InputEvent::Drop,
                                {{"name", "inv_key"}, {"target", "spr_hall_vase"}});
  });
  EXPECT_EQ(refused, 1);
  rig.Wait(1.5);
  EXPECT_EQ(rig.ParentOf("itm_int_inventory_key"), "sub_int_inventory_key");
  EXPECT_EQ(rig.scene().GetNum("itm_int_inventory_key", Num::scale_x), 0.7);
  EXPECT_EQ(rig.scene().GetNum("inv_key", Num::input), 1);
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  EXPECT_EQ(rig.BarY(), kHiddenY);  // closed after the landing
  // It takes drops again.
  OpenBar(rig);
  ASSERT_TRUE(rig.platform().Drag("inv_key", "gzz_hall_cabinet"));
  EXPECT_EQ(refused, 2);
}

TEST(InventoryBar, RemovingTheDraggedItemEndsItsDragAndLetsTheBarClose) {
  InventoryRig rig(std::nullopt, true);
  rig.Add("inv_key");
  OpenBar(rig);
  ASSERT_TRUE(rig.platform().Click("inv_key"));  // picked up, not yet dropped
  EXPECT_EQ(rig.bar().Dragging(), std::optional<std::string>("inv_key"));
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_NULL"));
  rig.Remove("inv_key");
  EXPECT_FALSE(rig.bar().Dragging());
  EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_DEFAULT"));
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  // Nothing counts as under way, so a close request closes the bar.
  rig.Run([&] { rig.hud().InventoryClose(); });
  rig.Wait(0.6);
  EXPECT_EQ(rig.BarY(), kHiddenY);
}

TEST(InventoryBar, RemovingAnItemFlyingBackDropsItsFlight) {
  InventoryRig rig(std::nullopt, true);
  int refused = 0;
  RefuseDrops(rig, "inv_key", refused);
  rig.Add("inv_key");
  rig.Add("inv_coin");
  OpenBar(rig);
  ASSERT_TRUE(rig.platform().Drag("inv_key", "gzz_hall_cabinet"));
  ASSERT_EQ(rig.bar().FlightsUnderWay(), 1);
  rig.Remove("inv_key");
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_slot1", Num::visible), 0);
  EXPECT_EQ(rig.scene().GetNum("spr_int_inventory_slot2", Num::visible), 1);
  rig.Run([&] { rig.hud().InventoryClose(); });
  rig.Wait(0.6);
  EXPECT_EQ(rig.BarY(), kHiddenY);
  // Parked ready for a later add, which takes drops again.
  rig.Add("inv_key");
  OpenBar(rig);
  ASSERT_TRUE(rig.platform().Drag("inv_key", "gzz_hall_cabinet"));
  EXPECT_EQ(refused, 2);
}

// A use bound as content binds it answers whether it took the item; the bar
// flies back exactly what was not taken, whether or not the item left the
// bar during the drop.
TEST(InventoryBar, ADropFliesBackUnlessTheUseTookTheItem) {
  struct Case {
    const char* what;
    bool takes;
    bool removes_during_drop;
    int flights;
    bool listed;
  };
  const Case cases[] = {
      {"taken and removed at once", true, true, 0, false},
      {"taken, removed when the use's animation ends", true, false, 0, true},
      {"refused", false, false, 1, true},
      {"refused, yet removed", false, true, 0, false},
  };
  for (const Case& c : cases) {
    InventoryRig rig;
    std::vector<game::ItemDrop> offered;
    game::World* w = &rig.world();
    rig.scene().SetHandler(
        "inv_key", platform::InputEvent::Drop,
        game::ItemDropBinding(rig.platform().lifetime().Current(),
                              [&offered, &c, w](const game::ItemDrop& drop) {
                                offered.push_back(drop);
                                if (c.removes_during_drop)
                                  w->hubs().interface.InventoryItemRemove(drop.item);
                                return c.takes;
                              }));
    rig.Add("inv_key");
    rig.Wait(0.5);
    ASSERT_TRUE(rig.platform().Drag("inv_key", "spr_hall_vase")) << c.what;
    ASSERT_EQ(offered.size(), 1u) << c.what;
    EXPECT_EQ(offered[0].item, "inv_key") << c.what;
    EXPECT_EQ(offered[0].target, "spr_hall_vase") << c.what;
    EXPECT_EQ(rig.bar().FlightsUnderWay(), c.flights) << c.what;
    EXPECT_EQ(rig.Items().size(), c.listed ? 1u : 0u) << c.what;
    EXPECT_FALSE(rig.bar().Dragging()) << c.what;
    EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_DEFAULT")) << c.what;
    rig.Wait(1.5);
    // The use's own removal ends what it took; a fly back has landed.
    rig.Remove("inv_key");
    EXPECT_TRUE(rig.Items().empty()) << c.what;
    EXPECT_EQ(rig.bar().FlightsUnderWay(), 0) << c.what;
  }
}

TEST(InventoryBar, RemovingAnItemInFlightRunsNoCallbackAtLanding) {
  InventoryRig rig;
  int ended = 0;
  rig.Add("inv_key", "spr_hall_key", [&] { ++ended; });
  rig.Remove("inv_key");
  rig.Wait(2.0);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(rig.scene().Exists("fly_int_inventory_key_1"));
  EXPECT_FALSE(rig.scene().Exists("spr_hall_key"));
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
}

// A use right after the pick-up (as the replay of a saved game does) removes
// the slot before the flight begins: it lands at once, with no trace of a
// missing object.
TEST(InventoryBar, RemovingAnItemBeforeItsFlightBeginsTracesNoMissingObject) {
  InventoryRig rig;
  rig.Add("inv_key", "spr_hall_key");
  rig.Remove("inv_key");
  rig.Wait(2.0);
  EXPECT_EQ(test_support::CountLogLines(rig.platform().log(), "fly to holder: no object"), 0);
  EXPECT_EQ(rig.bar().FlightsUnderWay(), 0);
  EXPECT_FALSE(rig.scene().Exists("fly_int_inventory_key_1"));
}

TEST(InventoryBar, NothingFliesWhileALevelLoads) {
  InventoryRig rig(std::nullopt, true);
  int ended = 0;
  rig.platform().device().SetLevelLoading(true);
  rig.Add("inv_key", "spr_hall_key", [&] { ++ended; });
  rig.platform().device().SetLevelLoading(false);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(rig.scene().Exists("spr_hall_key"));
  EXPECT_FALSE(rig.scene().Exists("fly_int_inventory_key_1"));
  rig.Wait(0.6);
  EXPECT_EQ(rig.BarY(), kHiddenY);
}

TEST(InventoryBar, AutoHideClosesAfterTenSecondsEvenUnderThePointer) {
  InventoryRig rig(std::nullopt, true);
  rig.Add("inv_key", "spr_hall_key");
  EXPECT_TRUE(rig.bar().IsOpened());  // opened for the flight
  rig.Wait(2.0);
  EXPECT_EQ(rig.BarY(), kHiddenY);  // closed after the landing
  // Opened as under the pointer: the hover flag holds it open until the
  // ten seconds, counted again from the end of the slide, are over.
  rig.Run([&] { rig.hud().InventoryOpen(); });
  rig.Wait(9.5);
  EXPECT_EQ(rig.BarY(), kShownY);
  rig.Wait(1.6);
  EXPECT_EQ(rig.BarY(), kHiddenY);
}

TEST(InventoryBar, OpenOnAnOpenBarIsACloseRequest) {
  InventoryRig rig(std::nullopt, true);
  OpenBar(rig);
  ASSERT_EQ(rig.BarY(), kShownY);
  rig.Run([&] { rig.hud().InventoryOpen(); });
  rig.Wait(0.05);
  EXPECT_EQ(rig.BarY(), kShownY);
  rig.Wait(0.5);
  EXPECT_EQ(rig.BarY(), kHiddenY);
}

TEST(InventoryBar, WithoutAutoHideTheBarNeverCloses) {
  InventoryRig rig;
  EXPECT_EQ(rig.BarY(), kShownY);  // a saved auto-hide off shows it at once
  rig.Add("inv_key", "spr_hall_key");
  rig.Run([&] { rig.hud().InventoryClose(); });
  rig.platform().MouseMove(512, 725);
  rig.platform().MouseMove(100, 100);
  rig.Wait(12.0);
  EXPECT_EQ(rig.BarY(), kShownY);
  EXPECT_FALSE(rig.hud().InventoryAutoHideGet());
}

}  // namespace
