// The input lock: a plain layer and named layers, each an on/off switch, all
// blocking input below them.
#include <gtest/gtest.h>

#include "game/interface/custom_widget_ids.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

class LockWidgetTest : public ::testing::Test {
 protected:
  // The launch has to succeed before the lock can be added; ASSERT_TRUE ends SetUp there if it
  // does not.
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.hud().LockAdd();
    // A HUD button below the lock.
    platform::SceneGraph& scene = rig_.scene();
    // The button and the lock share the HUD layer as parent, and the button's pos_z of 20 lies
    // under the lock's 1490, so a lock that is on gets the click first.
    scene.Create(platform::ObjectKind::Spr, "btn_below", platform::roots::kHudLayer);
    scene.SetParams("btn_below", {{"pos_x", 400}, {"pos_y", 300}, {"width", 50}, {"height", 50},
                                  {"input", 1}, {"pos_z", 20}});
  }
  // Each call sends a real click to the button and reports whether it failed to arrive, so this is
  // a probe with a side effect and not a plain read.
  bool Blocked() { return !rig_.platform().Click("btn_below"); }

  testing_support::WidgetsRig rig_;
};

TEST_F(LockWidgetTest, AddsAboveTheWindowsWithAllLayersOff) {
  EXPECT_EQ(rig_.scene().ParentName("int_lock"), platform::roots::kHudLayer);
  EXPECT_EQ(rig_.scene().GetNum("int_lock", Num::pos_z), 1490);
  EXPECT_FALSE(Blocked());
}

TEST_F(LockWidgetTest, PlainLockIsASwitchNotACounter) {
  rig_.hud().LockShow();
  // The second show must add nothing: with a counter, the single hide below would leave one lock
  // in force.
  rig_.hud().LockShow();
  EXPECT_TRUE(Blocked());
  rig_.hud().LockHide();
  EXPECT_FALSE(Blocked());
}

TEST_F(LockWidgetTest, NamedAndPlainLocksReleaseOnlyThemselves) {
  rig_.hud().CustomLockShow("dialog_task");
  EXPECT_TRUE(Blocked());
  rig_.hud().LockHide();
  EXPECT_TRUE(Blocked());
  rig_.hud().LockShow();
  // The plain lock was put on again just before, so the input stays blocked until LockHide as
  // well. Neither kind of release may clear the other.
  rig_.hud().CustomLockHide("dialog_task");
  EXPECT_TRUE(Blocked());
  rig_.hud().LockHide();
  EXPECT_FALSE(Blocked());
  // The named layer stays, off, for its next use.
  EXPECT_TRUE(rig_.scene().Exists("obj_int_lock_dialog_task"));
}

TEST_F(LockWidgetTest, HidingANameNeverShownMakesNoLayer) {
  rig_.hud().CustomLockHide("subroom");
  EXPECT_FALSE(rig_.scene().Exists("obj_int_lock_subroom"));
  EXPECT_FALSE(Blocked());
}

TEST(LockWidgetAbsent, OperationsDoNothingWithoutTheWidget) {
  // A plain TEST with its own rig, because the fixture's SetUp would add the widget that has to be
  // absent here.
  testing_support::WidgetsRig rig;
  ASSERT_TRUE(rig.Launch());
  rig.hud().LockShow();
  rig.hud().CustomLockShow("flashback");
  EXPECT_FALSE(rig.scene().Exists("int_lock"));
}

}  // namespace
