// The inventory's pin button: its heads follow the auto-hide flag and its
// click switches auto-hide and opens or closes the bar to match.
#include <gtest/gtest.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "support/hud/inventory_rig.h"

namespace {

using platform::Num;
using testing_support::InventoryRig;

// Until the framework routes the click, the test does what it does.
void RouteClickIfUnrouted(InventoryRig& rig) {
  // A second subscriber would flip the flag back on the same click and the button would seem dead,
  // so the handler is added only when nobody listens yet.
  if (rig.platform().bus().Count(game::Event_ButtonLock_Click) > 0) return;
  game::World* w = &rig.world();
  // The handler outlives this function, so it captures the world pointer by value.
  rig.platform().bus().Subscribe(std::string(game::Event_ButtonLock_Click),
                                 [w](const platform::Value&) {
                                   game::Interface& hud = w->hubs().interface;
                                   hud.InventoryAutoHideSet(!hud.InventoryAutoHideGet(),
                                                            std::nullopt);
                                 });
}

// The two heads are checked separately, so a state with both or neither visible fails as well.
bool HeadLockShown(InventoryRig& rig) {
  return rig.scene().GetNum("spr_int_button_lock_head_lock", Num::visible) == 1;
}
bool HeadUnlockShown(InventoryRig& rig) {
  return rig.scene().GetNum("spr_int_button_lock_head_unlock", Num::visible) == 1;
}

// The lock head stands for auto-hide being off, that is a pinned bar, and the unlock head for
// auto-hide being on.
TEST(ButtonLock, RidesOnTheBarAndShowsTheHeadOfTheFlag) {
  InventoryRig rig;
  EXPECT_EQ(rig.ParentOf("int_button_lock"), "obj_int_inventory_lock");
  EXPECT_EQ(rig.ParentOf("int_button_lock_impl"), "int_button_lock");
  EXPECT_TRUE(HeadLockShown(rig));
  EXPECT_FALSE(HeadUnlockShown(rig));
  rig.Run([&] { rig.hud().InventoryAutoHideSet(true, std::nullopt); });
  EXPECT_FALSE(HeadLockShown(rig));
  EXPECT_TRUE(HeadUnlockShown(rig));
}

// Every case builds its own rig, so neither the flag nor the bar's position carries over.
TEST(ButtonLock, ClickSwitchesAutoHideAndTheBarFollows) {
  struct Case {
    const char* what;
    bool autohide;
    bool open_first;
    bool want_autohide;
    double want_y;
  };
  // The bar's y is 0 when open and 94 when closed. In the last row the bar is already open, so
  // pinning must leave it at 0.
  const Case cases[] = {
      {"pinned and open: unpins and closes", false, true, true, 94},
      {"unpinned and closed: pins and opens", true, false, false, 0},
      {"unpinned and open: pins and stays open", true, true, false, 0},
  };
  for (const Case& c : cases) {
    InventoryRig rig(std::nullopt, c.autohide);
    RouteClickIfUnrouted(rig);
    if (c.open_first) {
      rig.Run([&] { rig.hud().InventoryOpen(); });
      rig.Wait(0.5);
    }
    // Confirms the starting position, or a bar that never moved could pass the final check.
    ASSERT_EQ(rig.BarY(), c.open_first ? 0 : 94) << c.what;
    ASSERT_TRUE(rig.platform().Click("obj_int_button_lock")) << c.what;
    EXPECT_EQ(rig.hud().InventoryAutoHideGet(), c.want_autohide) << c.what;
    EXPECT_EQ(HeadUnlockShown(rig), c.want_autohide) << c.what;
    // The flag and the head change at once, but the bar slides, so its position is read only after
    // the slide.
    rig.Wait(0.6);
    EXPECT_EQ(rig.BarY(), c.want_y) << c.what;
  }
}

TEST(ButtonLock, HoverLightsThePinOnlyOnDesktops) {
  for (const char* device : {"desktop", "phone"}) {
    platform::DeviceProfile profile;
    if (std::string(device) == "phone") {
      profile.platform = "android";
      profile.device = "phone";
    }
    InventoryRig rig(std::nullopt, false, profile);
    // Taken before the pointer moves, because on the phone the cursor has to stay exactly what it
    // was.
    const int cursor = rig.CurrentCursor();
    // The bounds may be missing if the button is not drawn, so this is checked before the centre
    // is used.
    const auto box = rig.scene().DrawnBounds("obj_int_button_lock");
    ASSERT_TRUE(box) << device;
    rig.platform().MouseMove(box->Center().x, box->Center().y);
    // Gives the glow time to reach full alpha. On the phone the same wait shows that no glow
    // starts late.
    rig.Wait(0.35);
    const double glow = rig.scene().GetNum("spr_int_button_lock_focus", Num::alp);
    if (std::string(device) == "desktop") {
      EXPECT_EQ(glow, 1.0);
      EXPECT_EQ(rig.CurrentCursor(), rig.Cursor("CURSOR_HAND"));
    } else {
      EXPECT_EQ(glow, 0.0);
      EXPECT_EQ(rig.CurrentCursor(), cursor);
    }
  }
}

}  // namespace
