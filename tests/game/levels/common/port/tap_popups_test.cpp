// Taps stand in for hover: an inventory item runs its hover and then its
// click on a tap, and a tap popup leaves after 2 s or at once on a change.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/port/port_rig.h"

namespace {

using platform::Handler;
using platform::InputEvent;
using platform::ObjectKind;
using testing_support::PortRig;

// Each handler that Item wires appends its text to ran, so one vector shows which handlers ran and
// in what order across the items.
class TapPopupsTest : public ::testing::Test {
 protected:
  void Item(const std::string& name, bool hover, bool click) {
    rig.Make(name, ObjectKind::Spr, "level1_inv_hub");
    rig.scene().SetNum(name, platform::Num::width, 40);
    rig.scene().SetNum(name, platform::Num::height, 40);
    // Items stand 60 apart and are 40 wide, so a click on one does not land on its neighbour.
    rig.scene().SetNum(name, platform::Num::pos_x,
                       300 + 60 * rig.scene().ChildNames("level1_inv_hub").size());
    rig.scene().SetNum(name, platform::Num::pos_y, 700);
    rig.scene().SetNum(name, platform::Num::input, 1);
    const auto note = [this, name](std::string what) {
      return Handler{platform::kPlatformOwner, [this, name, what](const platform::Value&) {
                       ran.push_back(name + " " + what);
                     }};
    };
    if (hover) rig.scene().SetHandler(name, InputEvent::MouseEnter, note("hover"));
    if (hover) rig.scene().SetHandler(name, InputEvent::MouseLeave, note("leave"));
    if (click) rig.scene().SetHandler(name, InputEvent::MouseDown, note("click"));
  }
  bool Has(const std::string& name, InputEvent e) {
    return rig.scene().GetHandler(name, e).has_value();
  }

  PortRig rig;
  std::vector<std::string> ran;
};

TEST_F(TapPopupsTest, ATapOnAnItemRunsItsHoverThenItsClick) {
  rig.Make("level1_inv_hub");
  rig.scene().SetNum("level1_inv_hub", platform::Num::pos_z, 20000);
  Item("inv_key", true, true);
  Item("inv_coin", false, true);
  Item("inv_ring", true, false);
  Item("inv_pen", false, false);
  rig.port().InventoryPopupInit("level1_inv_hub");
  // Enter and leave go from every item, also from inv_ring, whose hover has no click to join.
  for (const char* item : {"inv_key", "inv_coin", "inv_ring", "inv_pen"}) {
    EXPECT_FALSE(Has(item, InputEvent::MouseEnter)) << item;
    EXPECT_FALSE(Has(item, InputEvent::MouseLeave)) << item;
  }
  EXPECT_FALSE(Has("inv_pen", InputEvent::MouseDown));
  // The items lie at y 700, so the pointer starts off all of them and each hover in ran has to
  // come from a tap.
  rig.platform().MouseMove(10, 10);
  for (const char* item : {"inv_key", "inv_coin", "inv_ring"})
    EXPECT_TRUE(rig.platform().Click(item));
  // inv_ring answers a tap although it had no click of its own. No leave text turns up, as the old
  // leave handlers are dropped and not run.
  EXPECT_EQ(ran, (std::vector<std::string>{"inv_key hover", "inv_key click", "inv_coin click",
                                           "inv_ring hover"}));
}

TEST_F(TapPopupsTest, OneItemIsRewiredOnlyWhenItHasAHover) {
  rig.Make("level1_inv_hub");
  Item("inv_key", true, true);
  Item("inv_coin", false, true);
  rig.port().InventoryPopupItem("inv_key");
  rig.port().InventoryPopupItem("inv_coin");
  rig.port().InventoryPopupItem("inv_missing");
  rig.port().InventoryPopupInit("missing_hub");
  EXPECT_FALSE(Has("inv_key", InputEvent::MouseEnter));
  rig.scene().GetHandler("inv_key", InputEvent::MouseDown)->fn(platform::Value());
  rig.scene().GetHandler("inv_coin", InputEvent::MouseDown)->fn(platform::Value());
  EXPECT_EQ(ran, (std::vector<std::string>{"inv_key hover", "inv_key click", "inv_coin click"}));
  EXPECT_EQ(rig.LogCount("port.InventoryPopupItem: no object 'inv_missing'"), 1);
  EXPECT_EQ(rig.LogCount("port.InventoryPopupInit: no object 'missing_hub'"), 1);
}

TEST_F(TapPopupsTest, APopupLeavesAfterTwoSecondsOrAtOnceOnAChange) {
  int hides = 0;
  // The counter stands in for the interface's hide, so it counts calls whether or not a popup is
  // up.
  rig.hubs().interface.PopupHide = [&] { ++hides; };
  rig.port().ShowPopUp();
  EXPECT_TRUE(rig.port().active_popup);
  // 1.95 s and then 0.05 s bracket the 2 s mark.
  rig.Wait(1.95);
  EXPECT_EQ(hides, 0);
  rig.Wait(0.05);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(rig.port().active_popup);

  // A second item tapped 1 s later shows until the first one's time ends.
  std::vector<std::string> shown;
  rig.hubs().interface.PopupShow = [&](const std::string& text, const std::vector<std::string>&) {
    shown.push_back(text);
    // The timer starts only when no popup is up. inv_coin, shown 1 s after inv_key, finds the flag
    // raised and starts none, so one hide at 2 s ends both and hides goes from 1 to 2.
    if (!rig.port().active_popup) rig.port().ShowPopUp();
  };
  rig.hubs().interface.PopupShow("inv_key", {});
  rig.Wait(1.0);
  rig.hubs().interface.PopupShow("inv_coin", {});
  rig.Wait(1.0);
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"inv_key", "inv_coin"}));

  // The room's own popup: shown with the flag already up.
  rig.port().ShowPopUpHO("pop_desk");
  EXPECT_EQ(shown.back(), "pop_desk");
  rig.Wait(0.5);
  rig.GotoSubRoom("zz_cabinet");
  EXPECT_EQ(hides, 3);
  EXPECT_FALSE(rig.port().active_popup);
  // 0.5 s and 1.5 s make up the 2 s. The sub-room change hid the popup without cancelling its
  // timer, so a second hide comes though the flag is already down.
  rig.Wait(1.5);  // the timer runs on and hides whatever shows at its end
  EXPECT_EQ(hides, 4);
  rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  rig.Wait(1.0);

  rig.port().ShowPopUp();
  rig.GotoRoom("rm_study");
  // Closing the sub-room and changing the room add one hide between them: the flag was down at the
  // close and up at the room change.
  EXPECT_EQ(hides, 5);
  EXPECT_FALSE(rig.port().active_popup);
}

}  // namespace
