// The phone's back key in the menu world: each press is handled once, by
// the menu chapter's handler alone, and the start-up's own dialogs stay.
#include <gtest/gtest.h>

#include "game/levels/common/services/menu_back_key.h"
#include "game/shared/hubs.h"
#include "platform/input_system.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Value;
using testing_support::DeviceOn;
using testing_support::MenuRig;

int Exits(MenuRig& rig) { return rig.LogCount(MenuBackKey::kExitTrace); }

TEST(MenuWorldBackKey, EachPressClosesOneThingAndOnlyTheBareMenuQuits) {
  MenuRig rig({.device = DeviceOn("android"), .answers = Value{{"obbCheck", "ready"}}});
  rig.Run([](World& w) {
    w.platform().profiles().Add("Ann");
    w.platform().profiles().SetCurrent("Ann");
    w.hubs().common.SaveAll();
  });
  rig.platform().bridge().Call("setConsent", Value{{"value", 1}});
  rig.Run([](World& w) { w.hubs().common.LevelSwitch("menu", std::string("game")); });
  rig.Advance(0.6);
  ASSERT_EQ(rig.Current(), "rm_menu");
  ASSERT_EQ(rig.TopWindow(), "");

  rig.Run([](World& w) { w.hubs().common.MenuOptions(); });
  rig.Advance(0.6);
  ASSERT_TRUE(rig.WindowOpen("options"));
  // The key as the phone sends it: the options close, and nothing more.
  rig.platform().Key(platform::keys::kEscape);
  rig.Advance(0.6);
  EXPECT_FALSE(rig.WindowOpen("options"));
  EXPECT_EQ(rig.Current(), "rm_menu");
  EXPECT_FALSE(rig.platform().device().QuitRequested());
  EXPECT_EQ(Exits(rig), 0);

  // Nothing left to close: the game quits, once.
  rig.platform().Key(platform::keys::kEscape);
  EXPECT_TRUE(rig.platform().device().QuitRequested());
  EXPECT_EQ(Exits(rig), 1);
}

}  // namespace
}  // namespace game::menu
