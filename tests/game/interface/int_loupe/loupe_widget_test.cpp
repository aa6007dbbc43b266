// The loupes over a fixture room of the basic list, driven by injected drags
// of the basic loupe's handle through the services layer's magnifier.
#include <gtest/gtest.h>

#include "game/interface/int_loupe/loupe_widget.h"
#include "game/interface/int_loupeext/loupeext_widget.h"
#include "support/hud/hud_extras_rig.h"

namespace {

using game::LoupeExtWidget;
using game::LoupeWidget;
using platform::Num;
using testing_support::HudExtrasRig;

// Part of the sound's name, found in both the play and the stop entries of the sound journal. A
// count of zero therefore means that the hum was neither started nor stopped.
constexpr const char* kHum = "aud_device_env";

class LoupeTest : public ::testing::Test {
 protected:
  // Both loupes and the magnifier item are added first and given 2 s to settle. The sound journal
  // and the event lines are emptied only then, so the tests count just what they cause themselves.
  void SetUp() override {
    rig.Run([&] {
      rig.hud().LoupeAdd(20);
      rig.hud().LoupeextAdd(21);
      rig.hud().InventoryItemAdd("inv_wondermagnifier", {});
    });
    rig.Wait(2.0);
    rig.platform().sound().ClearJournal();
    rig.journal().lines.clear();
  }

  LoupeWidget& loupe() { return *rig.world().FindAs<LoupeWidget>(LoupeWidget::kName); }
  LoupeExtWidget& loupeext() { return *rig.world().FindAs<LoupeExtWidget>(LoupeExtWidget::kName); }
  // The bounds are dereferenced without a check, so the object must be drawn when this is called.
  platform::Vec2 Middle(std::string_view object) {
    const auto box = rig.scene().DrawnBounds(object);
    return {box->x + box->w / 2, box->y + box->h / 2};
  }
  // The pointer goes in four equal steps, as a drag would: from x 100 to 500 it passes 200, 300
  // and 400. The start is read once before the loop, since reading it again at each step would
  // make the steps uneven.
  void MoveTo(platform::Vec2 to) {
    const platform::Vec2 from = rig.platform().input().Pointer();
    for (int i = 1; i <= 4; ++i)
      rig.platform().MouseMove(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
  }
  // Presses on the middle of the handle and drags it to a fixed point. The button stays down until
  // Release, so a test can move on with the lens in hand.
  void Grab(std::string_view handle) {
    const platform::Vec2 at = Middle(handle);
    rig.platform().MouseDown(at.x, at.y);
    MoveTo({400, 500});
  }
  void Release() {
    const platform::Vec2 at = rig.platform().input().Pointer();
    rig.platform().MouseUp(at.x, at.y);
  }
  bool On(std::string_view object) {
    return rig.Num(object, Num::active) == 1 && rig.Num(object, Num::visible) == 1;
  }

  HudExtrasRig rig;
};

TEST_F(LoupeTest, ADragShowsTheViewWithTheHumAfterTheFadeAndTheDropPutsItBack) {
  ASSERT_TRUE(loupe().CurrentEvent("terrace"));
  EXPECT_EQ(*loupe().CurrentEvent("terrace"), "use_wondermagnifier_2");
  Grab(LoupeWidget::kHandle);
  EXPECT_TRUE(loupe().IsShown());
  EXPECT_TRUE(On(LoupeWidget::kOverlay));
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::input), 1);
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), LoupeWidget::kOverlay);
  EXPECT_TRUE(On("rm_terrace_loupe"));
  EXPECT_DOUBLE_EQ(rig.Num("rm_terrace_loupe", Num::pos_x), 0);

  // The fade lies between the two checks: partly through at 0.2 s, complete at 0.3 s. The hum has
  // to wait for its end, so nothing has sounded at the first check.
  rig.Wait(0.2);
  EXPECT_GT(rig.Num(LoupeWidget::kOverlay, Num::alp), 0.0);
  EXPECT_LT(rig.Num(LoupeWidget::kOverlay, Num::alp), 1.0);
  EXPECT_EQ(rig.Sounded(kHum), 0);
  rig.Wait(0.1);
  EXPECT_DOUBLE_EQ(rig.Num(LoupeWidget::kOverlay, Num::alp), 1.0);
  EXPECT_EQ(rig.Sounded("play env"), 1);
  EXPECT_EQ(rig.Sounded("aud_device_env.ogg loop=1 fade=0.5"), 1);

  // The drop only starts the fade out. The loupe still counts as shown, the hum plays on and the
  // view stays under the overlay until that fade ends, and then all of it changes together.
  Release();
  EXPECT_TRUE(loupe().IsShown());
  rig.Wait(0.2);
  EXPECT_EQ(rig.Sounded("stop common/audio/level1/aud_device_env"), 0);
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), LoupeWidget::kOverlay);
  rig.Wait(0.1);
  EXPECT_EQ(rig.Sounded("stop common/audio/level1/aud_device_env.ogg fade=0.5"), 1);
  EXPECT_FALSE(loupe().IsShown());
  // The view is borrowed from its room: it returns to its old parent with active, visible and
  // input all off, so that it neither shows nor takes clicks there.
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), "rm_terrace");
  EXPECT_EQ(rig.Num("rm_terrace_loupe", Num::active), 0);
  EXPECT_EQ(rig.Num("rm_terrace_loupe", Num::visible), 0);
  EXPECT_EQ(rig.Num("rm_terrace_loupe", Num::input), 0);
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::active), 0);
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::input), 0);
}

// The hum is named by the loupe's layout; a layout that names none leaves
// the loupe working, silent, with a trace line.
TEST_F(LoupeTest, ALayoutWithoutAHumShowsTheViewInSilence) {
  rig.Run([&] {
    // A null value takes the hum out of the layout's parameters. Init has to run again, with the
    // same 20 as in SetUp, for the loupe to read the changed layout and write its trace line.
    rig.scene().SetParam(LoupeWidget::kName, LoupeWidget::kHumParam, platform::Value());
    loupe().Init(20);
  });
  EXPECT_EQ(rig.LogCount("int_loupe: the layout names no device hum"), 1);
  Grab(LoupeWidget::kHandle);
  rig.Wait(0.4);
  EXPECT_TRUE(loupe().IsShown());
  Release();
  rig.Wait(0.4);
  EXPECT_FALSE(loupe().IsShown());
  EXPECT_EQ(rig.Sounded(kHum), 0);
}

TEST_F(LoupeTest, HoldingTheLensOverTheSpotCompletesTheRoomsEventAndHidesTheLoupe) {
  Grab(LoupeWidget::kHandle);
  rig.Wait(0.4);
  MoveTo(Middle("obj_terrace_use_wondermagnifier"));
  // Resting over the spot for 0.6 s is enough to complete the event; no drop is needed.
  rig.Wait(0.6);
  EXPECT_EQ(rig.Entry("use_wondermagnifier_2").done, 1);
  // Exactly one line is expected, so holding the lens there must not run the room's operation
  // twice.
  ASSERT_EQ(rig.journal().lines.size(), 1u);
  EXPECT_EQ(rig.journal().lines[0], "operation use_wondermagnifier_2");
  // The loupe hides by itself while the handle is still held. The later Release must then cope
  // with a view already back in its room.
  rig.Wait(0.4);
  EXPECT_FALSE(loupe().IsShown());
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), "rm_terrace");
  Release();
  EXPECT_EQ(rig.LogCount("has no operation"), 0);
}

TEST_F(LoupeTest, AHideWithoutAShowLeavesTheOverlayOffAndTheViewInItsRoom) {
  // Nothing was shown before, so the hide has no view to give back. The overlay must end off with
  // alpha 0, and the view must keep its own parent.
  rig.Run([&] { static_cast<game::LoupeCalls&>(loupe()).Hide(); });
  rig.Wait(0.4);
  EXPECT_FALSE(loupe().IsShown());
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::active), 0);
  EXPECT_DOUBLE_EQ(rig.Num(LoupeWidget::kOverlay, Num::alp), 0.0);
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), "rm_terrace");
  EXPECT_EQ(rig.Num("rm_terrace_loupe", Num::active), 0);
}

TEST_F(LoupeTest, NeitherLoupeShowsOverASceneOrWithACompositeWindowOpen) {
  rig.ShowOnScreen("ho_desk");
  rig.Wait(2.0);
  // Confirms that the scene really is the current room; otherwise a loupe that stays hidden would
  // prove nothing about scenes.
  ASSERT_EQ(rig.world().FindAs<game::RoomModule>(game::RoomModule::kName)->GetCurrent(), "ho_desk");
  Grab(LoupeWidget::kHandle);
  rig.Wait(0.5);
  EXPECT_FALSE(loupe().IsShown());
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::active), 0);
  EXPECT_EQ(rig.Sounded(kHum), 0);
  Release();
  rig.Wait(0.5);

  rig.ShowOnScreen("rm_terrace");
  rig.Wait(2.0);
  rig.Run([&] { rig.hud().DeployInvShow("inv_cubiccassette"); });
  rig.Wait(0.6);
  // An open composite window is what GetCurrentInv reports as not empty. Without this check the
  // refusals below could pass for another reason.
  ASSERT_FALSE(rig.hud().GetCurrentInv().empty());
  rig.Run([&] {
    // Show is called directly on both, because a drag of the extended loupe's handle does nothing
    // and would not test its refusal.
    static_cast<game::LoupeCalls&>(loupe()).Show();
    loupeext().Show();
  });
  rig.Wait(0.5);
  EXPECT_FALSE(loupe().IsShown());
  EXPECT_FALSE(loupeext().IsShown());
  EXPECT_EQ(rig.Num(LoupeWidget::kOverlay, Num::active), 0);
  EXPECT_EQ(rig.Num(LoupeExtWidget::kOverlay, Num::active), 0);
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupe"), "rm_terrace");
  EXPECT_EQ(rig.Sounded(kHum), 0);
}

TEST_F(LoupeTest, TheExtendedLoupeLeavesItsViewDetachedUntilTheNextShow) {
  // Its handle's drag operations are there, and do nothing yet.
  Grab(LoupeExtWidget::kHandle);
  Release();
  EXPECT_EQ(rig.LogCount("LoupeExt"), 0);

  rig.Run([&] { loupeext().Show(); });
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupeext"), LoupeExtWidget::kOverlay);
  rig.Wait(0.35);
  EXPECT_EQ(rig.Sounded("aud_device_env.ogg loop=1 fade=0.5"), 1);
  rig.Run([&] { loupeext().Hide(); });
  rig.Wait(0.35);
  EXPECT_FALSE(loupeext().IsShown());
  const std::string parent = rig.scene().ParentName("rm_terrace_loupeext");
  // Unlike the basic loupe, which hands its view back, this one leaves the view under a third
  // parent, neither the overlay nor the room. It is switched off and stands at x 171.
  EXPECT_NE(parent, LoupeExtWidget::kOverlay);
  EXPECT_NE(parent, "rm_terrace");
  EXPECT_DOUBLE_EQ(rig.Num("rm_terrace_loupeext", Num::pos_x), 171);
  EXPECT_EQ(rig.Num("rm_terrace_loupeext", Num::active), 0);
  EXPECT_EQ(rig.Num(LoupeExtWidget::kOverlay, Num::active), 0);
  // No composite window: the room is not the living room.
  EXPECT_TRUE(rig.hud().GetCurrentInv().empty());

  // The second Show has to start from that detached state: it takes the view under the overlay
  // again, switches it on and moves it from 171 back to 0.
  rig.Run([&] { loupeext().Show(); });
  EXPECT_EQ(rig.scene().ParentName("rm_terrace_loupeext"), LoupeExtWidget::kOverlay);
  EXPECT_TRUE(On("rm_terrace_loupeext"));
  EXPECT_DOUBLE_EQ(rig.Num("rm_terrace_loupeext", Num::pos_x), 0);
}

}  // namespace
