// The teleport hint dialog takes the player to another room; a composite item
// opens in its window with its hooks and goes back to its chapter hub.
#include <gtest/gtest.h>

#include "game/interface/int_deploy_inv/deploy_inv_widget.h"
#include "game/interface/int_dialog_hint/dialog_hint_widget.h"
#include "game/levels/common/common_impl_module.h"
#include "game/shared/room/room_module.h"
#include "platform/notices.h"
#include "support/hud/tools_rig.h"

namespace {

using platform::Num;
using testing_support::ToolsRig;

// gtest builds a new fixture for each test, so a room change, mark or open window in one test does
// not reach the next. The helpers look their module up on every call and so report the state at
// that moment.
class ToolWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.NewProfile(0);
    rig_.Start();
  }
  // Returns a reference into the module's live state: what a test writes through it is what the
  // game code reads, and an erase by the game code shows here.
  platform::Value& Marks() {
    return rig_.world().FindAs<game::CommonImplModule>("common_impl")->state().show_hint;
  }
  std::string Room() {
    return rig_.world().FindAs<game::RoomModule>(game::RoomModule::kName)->GetCurrent();
  }
  std::optional<std::string> Top() { return rig_.hud().GetIntShown(); }

  ToolsRig rig_;
};

TEST_F(ToolWindowsTest, TeleportDialogTakesThePlayerToTheRoom) {
  ASSERT_EQ(Room(), "rm_hall");
  // Planted so that the check after the click means something: without it the key would be absent
  // from the start.
  Marks()["dialog"] = "use_letter";
  rig_.Run([&] { rig_.hud().DialogHintShow("rm_study"); });
  EXPECT_EQ(rig_.scene().GetParam("spr_int_dialog_hint", "res"),
            "assets/levels/level1/rm_study/miniback");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_dialog_hint_room_name", "text"), "pop_study");
  EXPECT_EQ(rig_.scene().GetNum("obj_int_dialog_hint_impl", Num::pos_x), 512);
  EXPECT_EQ(rig_.scene().GetNum("obj_int_dialog_hint_impl", Num::pos_y), 384);
  EXPECT_EQ(Top(), "int_dialog_hint");
  rig_.Wait(0.3);
  ASSERT_TRUE(rig_.platform().Click("obj_int_dialog_hint_teleport_button"));
  EXPECT_FALSE(Marks().contains("dialog"));
  EXPECT_EQ(rig_.Sounds("audio/aud_go_now"), 1);
  // The window gives up the top place as soon as it is clicked, while the room is read only after
  // the wait.
  EXPECT_EQ(Top(), std::nullopt);
  rig_.Wait(2.0);
  EXPECT_EQ(Room(), "rm_study");
  EXPECT_EQ(rig_.scene().GetNum("obj_int_dialog_hint_impl", Num::visible), 0);
  // A hidden dialog takes no click and a second hide changes nothing.
  rig_.Run([&] { rig_.hud().DialogHintHide(); });
  EXPECT_EQ(Top(), std::nullopt);
}

TEST_F(ToolWindowsTest, BackKeyHidesTheTeleportDialogWithoutTravelling) {
  rig_.Run([&] { rig_.hud().DialogHintShow("rm_study"); });
  rig_.Run([&] { rig_.hud().HideInt(); });
  EXPECT_EQ(Top(), std::nullopt);
  // The same wait as in the teleport test, so a journey started by mistake would have had time to
  // show in Room().
  rig_.Wait(2.0);
  EXPECT_EQ(Room(), "rm_hall");
  EXPECT_EQ(rig_.scene().GetNum("obj_int_dialog_hint_impl", Num::active), 0);
}

TEST_F(ToolWindowsTest, CompositeItemOpensInItsWindowAndClosesBack) {
  platform::SceneGraph& scene = rig_.scene();
  // The test builds its own chapter hub with one inactive item under it; the item's parent is what
  // later tells whether it is in the window or back home.
  scene.Create(platform::ObjectKind::Obj, "level1_inv_deploy", platform::roots::kLevel);
  scene.Create(platform::ObjectKind::Spr, "deploy_inv_ipfolder", "level1_inv_deploy");
  scene.SetNum("deploy_inv_ipfolder", Num::active, 0);
  auto* window = rig_.world().FindAs<game::DeployInvWidget>(game::DeployInvWidget::kName);
  ASSERT_NE(window, nullptr);
  std::vector<std::string> calls;
  // One item goes by three spellings: hooks under "ipfolder", shown as "inv_ipfolder", drawn by
  // the object "deploy_inv_ipfolder". The lambdas hold the local calls by reference, so they are
  // good only while this body runs.
  game::DeployHooks& hooks = window->Define("ipfolder");
  hooks.PreOpen = [&] { calls.push_back("PreOpen"); };
  hooks.Open = [&] { calls.push_back("Open"); };
  hooks.PreClose = [&] { calls.push_back("PreClose"); };
  hooks.Close = [&] { calls.push_back("Close"); };
  EXPECT_FALSE(rig_.world().Has("ipfolder"));  // the hooks make no module

  rig_.Run([&] { rig_.hud().DeployInvShow("inv_ipfolder"); });
  EXPECT_EQ(scene.ParentName("deploy_inv_ipfolder"), "spr_int_deploy_inv_back");
  EXPECT_EQ(rig_.hud().GetCurrentInv(), "");  // not before the fade-in ends
  EXPECT_EQ(Top(), "int_deploy_inv");
  rig_.Run([&] { rig_.hud().DeployInvHide(); });  // closing while opening does nothing
  rig_.Wait(0.5);
  EXPECT_EQ(rig_.hud().GetCurrentInv(), "deploy_inv_ipfolder");
  EXPECT_EQ(scene.GetNum("deploy_inv_ipfolder", Num::input), 1);
  // Comparing the whole list checks order and count at once, and the absence of "PreClose" shows
  // that the early hide was ignored.
  EXPECT_EQ(calls, (std::vector<std::string>{"PreOpen", "Open"}));

  // What the rules layer's HideDeployInv does first.
  rig_.Run([&] { rig_.hud().DeployInvHide(); });
  // Closing clears the current item at once, whereas opening set it only after the wait.
  EXPECT_EQ(rig_.hud().GetCurrentInv(), "");
  rig_.Wait(0.5);
  // The list is never cleared, so it holds the opening pair followed by the closing pair.
  EXPECT_EQ(calls, (std::vector<std::string>{"PreOpen", "Open", "PreClose", "Close"}));
  EXPECT_EQ(scene.ParentName("deploy_inv_ipfolder"), "level1_inv_deploy");
  EXPECT_EQ(scene.GetNum("deploy_inv_ipfolder", Num::input), 0);
  EXPECT_EQ(scene.GetNum("obj_int_deploy_inv", Num::visible), 0);
  EXPECT_EQ(Top(), std::nullopt);
}

TEST_F(ToolWindowsTest, CloseButtonFollowsTheWideScreenSetting) {
  for (const bool wide : {false, true}) {
    rig_.platform().device().SetWidescreen(wide);
    // The notice follows the setting because the button's place is checked against the new value:
    // 440 in the first pass, 610 in the second.
    rig_.Run([&] { rig_.platform().bus().Send(platform::notices::kTexturesReloaded); });
    EXPECT_EQ(rig_.scene().GetNum("spr_int_deploy_inv_close", Num::pos_x), wide ? 610 : 440);
  }
}

}  // namespace
