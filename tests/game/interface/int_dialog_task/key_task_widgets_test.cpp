// The key-task button and dialog over their real layouts in the fixture
// chapter: slides, sounds, the named lock, presses at every showing, the
// overlay, hover opening the inventory bar, restarts and progress resets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/int_button_task/button_task_widget.h"
#include "game/interface/int_dialog_task/dialog_task_widget.h"
#include "game/shared/hubs.h"
#include "support/hud/hud_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::HudRig;

constexpr const char* kBody = "obj_int_dialog_task";
constexpr const char* kButton = "obj_int_button_task";

// The device profile is a constructor argument so that a derived fixture can run the same widgets
// on another device.
class KeyTaskWidgetsTest : public ::testing::Test {
 protected:
  explicit KeyTaskWidgetsTest(platform::DeviceProfile device = {})
      : rig({.folders = {"interface/int_button_task", "interface/int_dialog_task"},
             .device = std::move(device)}) {
    AddWidgets();
  }
  // Kept apart from the constructor because a restart leaves a world without these widgets and the
  // test has to add them again. KeyUpdate comes last, since it brings the button in line with the
  // task held in the record.
  void AddWidgets() {
    rig.Run([&] {
      rig.hud().ButtonTaskAdd(std::nullopt);
      rig.hud().DialogTaskAdd(20);
      rig.hud().KeyUpdate();
    });
  }
  // Both accessors find the widget anew on each call. A reference kept across a restart would
  // point into the old world.
  DialogTaskWidget& Dialog() { return *rig.world().FindAs<DialogTaskWidget>("int_dialog_task"); }
  ButtonTaskWidget& Button() { return *rig.world().FindAs<ButtonTaskWidget>("int_button_task"); }
  double BodyX() { return rig.Num(kBody, Num::pos_x); }
  bool Locked() { return rig.Num("obj_int_lock_dialog_task", Num::input) > 0.5; }
  // An empty lock is how content announces a task and behaves like false. True adds the overlay
  // that takes a press anywhere on the screen.
  void AddTask(const std::string& task, std::optional<bool> lock = std::nullopt) {
    rig.Run([&] { rig.hud().KeyTaskAdd(task, true, nullptr, lock); });
  }

  HudRig rig;
};

TEST_F(KeyTaskWidgetsTest, FirstTaskSlidesInWithItsSoundsAndLightsTheButton) {
  EXPECT_EQ(rig.scene().ParentName("int_button_task"), "obj_int_inventory_task");
  EXPECT_EQ(rig.scene().ParentName("int_dialog_task"), rig.hud().originhub);
  EXPECT_EQ(rig.Num("int_dialog_task", Num::pos_z), 20);
  EXPECT_EQ(rig.Num(kButton, Num::input), 0);
  EXPECT_EQ(rig.Num("spr_int_button_task_not_active", Num::alp), 1);
  EXPECT_EQ(BodyX(), DialogTaskWidget::kStartX);
  AddTask("task1_1");
  EXPECT_EQ(rig.Text("txt_int_dialog_task_header"), "str_dialog_task_header_new_task");
  EXPECT_EQ(rig.Text("txt_int_dialog_task_description"), "str_dialog_task_task1_1");
  EXPECT_EQ(rig.Sounds("aud_current_task"), 1);
  EXPECT_EQ(rig.Sounds("aud_achievement_show"), 1);
  EXPECT_EQ(rig.Num(kButton, Num::input), 1);
  EXPECT_EQ(rig.Num("spr_int_button_task_not_active", Num::alp), 0);
  // The slide lasts 0.6 s. Halfway through, the body is between its start and 0, the named lock is
  // held and IsShown is still false; it turns true only on arrival.
  rig.Wait(0.3);
  EXPECT_GT(BodyX(), DialogTaskWidget::kStartX);
  EXPECT_LT(BodyX(), 0);
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(Dialog().IsShown());
  rig.Wait(0.3);
  EXPECT_EQ(BodyX(), 0);
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(rig.Num(kBody, Num::input), 1);
}

TEST_F(KeyTaskWidgetsTest, SecondTaskWhileSlidingInRestartsFromTheStart) {
  AddTask("task1_1");
  rig.Wait(0.3);
  // The point reached is kept because the way back depends on it. At the slide's speed of 460
  // units in 0.6 s, a body at -230 would need 230 * 0.6 / 460 = 0.3 s to return.
  const double halfway = BodyX();
  AddTask("task1_2");
  EXPECT_EQ(rig.Sounds("aud_current_task"), 2);
  EXPECT_EQ(rig.Text("txt_int_dialog_task_description"), "str_dialog_task_task1_2");
  // Back to -460 at the slide's speed first, then in over 0.6 s.
  const double back = (halfway - DialogTaskWidget::kStartX) * 0.6 / 460;
  rig.Wait(back);
  // The turning point may fall between two ticks, so a deviation of one unit is allowed here. The
  // end of the slide is checked exactly.
  EXPECT_NEAR(BodyX(), DialogTaskWidget::kStartX, 1.0);
  rig.Wait(0.3);
  EXPECT_FALSE(Dialog().IsShown());
  rig.Wait(0.3);
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_EQ(BodyX(), 0);
}

TEST_F(KeyTaskWidgetsTest, TaskWhileShownClosesAndTheButtonShowsItAsCurrent) {
  AddTask("task1_1");
  rig.Wait(0.6);
  // A task that arrives while the dialog stands open closes it instead of being announced, so the
  // announcing sound stays at one and the hiding sound plays.
  AddTask("task1_2");
  EXPECT_EQ(rig.Sounds("aud_current_task"), 1);
  EXPECT_EQ(rig.Sounds("aud_achievement_hide"), 1);
  rig.Wait(0.6);
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_EQ(BodyX(), DialogTaskWidget::kStartX);
  EXPECT_EQ(rig.Num(kBody, Num::input), 0);
  // The button opens the dialog with the latest task, although that task was never announced, and
  // under the header for a current task instead of a new one.
  ASSERT_TRUE(rig.Click(kButton));
  EXPECT_EQ(rig.Text("txt_int_dialog_task_header"), "str_dialog_task_header_current_task");
  EXPECT_EQ(rig.Text("txt_int_dialog_task_description"), "str_dialog_task_task1_2");
  rig.Wait(0.6);
  EXPECT_TRUE(Dialog().IsShown());
  // A second press on the button closes it.
  ASSERT_TRUE(rig.Click(kButton));
  rig.Wait(0.6);
  EXPECT_FALSE(Dialog().IsShown());
}

TEST_F(KeyTaskWidgetsTest, PressOnTheBodyClosesItAtEveryShowing) {
  // Each showing passes its own end callback to the same counter. Comparing it with the number of
  // the round catches a press that works only once, and also callbacks that pile up, which would
  // count 1, 3, 6.
  int ended = 0;
  for (int showing = 1; showing <= 3; ++showing) {
    rig.Run([&] {
      rig.hud().DialogTaskShow(
          "task1_3", "current_task", [&ended] { ++ended; }, std::nullopt);
    });
    rig.Wait(0.6);
    ASSERT_TRUE(Dialog().IsShown()) << showing;
    ASSERT_TRUE(rig.Click(kBody)) << showing;
    // Closing by a press holds the named lock during the slide out, just as opening does during
    // the slide in.
    EXPECT_TRUE(Locked()) << showing;
    rig.Wait(0.6);
    EXPECT_FALSE(Dialog().IsShown()) << showing;
    EXPECT_FALSE(Locked()) << showing;
    EXPECT_EQ(ended, showing);
  }
}

TEST_F(KeyTaskWidgetsTest, OverlayFlagShowsTheLockAndAPressAnywhereCloses) {
  AddTask("task1_4", false);
  EXPECT_EQ(rig.Num("obj_int_dialog_task_lock", Num::visible), 0);
  rig.Wait(0.6);
  // The dialog has to be closed before the next task is added; otherwise that task would only
  // close it and the overlay would not be tested.
  rig.Run([&] { rig.hud().DialogTaskHide(); });
  rig.Wait(0.6);
  AddTask("task1_5", true);
  EXPECT_EQ(rig.Num("obj_int_dialog_task_lock", Num::visible), 1);
  rig.Wait(0.6);
  // Far from the body, in the middle of the screen.
  platform::Injector& injector = rig.platform().injector();
  // Clicks at a screen position instead of a named object, so that whatever lies on top there
  // takes the press. That must be the overlay.
  injector.Click(800, 500);
  rig.Wait(0.6);
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_EQ(rig.Num("obj_int_dialog_task_lock", Num::visible), 0);
  EXPECT_EQ(rig.Num("obj_int_dialog_task_lock", Num::input), 0);
}

// A new task is a notice: read, it leaves by itself and takes no click
// meant for what lies under it; only the click-anywhere variant waits.
TEST_F(KeyTaskWidgetsTest, ANewTaskLeavesByItselfOnceRead) {
  struct Case {
    std::optional<bool> lock;
    bool leaves;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.lock ? (*c.lock ? "overlay" : "no overlay") : "as content calls it");
    AddTask("task1_1", c.lock);
    rig.Wait(0.6);
    ASSERT_TRUE(Dialog().IsShown());
    // Half a second of the hold is left, so the dialog must still stand in every case.
    rig.Wait(DialogTaskWidget::kHoldTime - 0.5);
    EXPECT_TRUE(Dialog().IsShown()) << "long enough to read";
    // Uses up the rest of the hold and half of the 0.6 s slide, so the dialog is read on its way
    // out. Unlike a closing by press, this one takes no lock and the body accepts no input.
    rig.Wait(0.5 + 0.3);
    if (c.leaves) {
      EXPECT_LT(BodyX(), 0);
      EXPECT_FALSE(Locked()) << "leaving by itself, it holds off no click";
      EXPECT_EQ(rig.Num(kBody, Num::input), 0);
    }
    rig.Wait(0.3);
    EXPECT_EQ(Dialog().IsShown(), !c.leaves);
    if (c.leaves) {
      EXPECT_EQ(rig.Num(kBody, Num::visible), 0);
      EXPECT_EQ(rig.Num(kBody, Num::input), 0);
      EXPECT_FALSE(Locked());
      continue;
    }
    // The overlay case does not leave by itself and is closed here. All cases share one rig, so
    // each must end with the dialog closed.
    rig.Run([&] { rig.hud().DialogTaskHide(); });
    rig.Wait(0.6);
  }
}

TEST_F(KeyTaskWidgetsTest, ClosedByHandItDoesNotCloseAgainOnItsOwn) {
  AddTask("task1_1");
  // Pressed 1.0 s into the hold, with the rest of it still to run.
  rig.Wait(0.6 + 1.0);
  ASSERT_TRUE(rig.Click(kBody));
  rig.Wait(0.6);
  ASSERT_FALSE(Dialog().IsShown());
  // Shown again from the button before the first hold would have run out.
  ASSERT_TRUE(rig.Click(kButton));
  // Counted from the task's arrival, this ends at kHoldTime + 1.3 s, while the first hold would
  // have run out at kHoldTime + 0.6 s. A timer left over from the first showing would have closed
  // the dialog by now and played the hiding sound a second time.
  rig.Wait(0.6 + DialogTaskWidget::kHoldTime - 1.5);
  EXPECT_TRUE(Dialog().IsShown());
  EXPECT_EQ(rig.Sounds("aud_achievement_hide"), 1);
}

TEST_F(KeyTaskWidgetsTest, HoverOpensTheInventoryBarAndLeavingLetsItClose) {
  constexpr double kShownY = 0;
  constexpr double kHiddenY = 94;
  // The button takes input only once there is a task, so one is announced and closed again before
  // hovering is tried.
  AddTask("task1_1");
  rig.Wait(0.6);
  rig.Run([&] { rig.hud().DialogTaskHide(); });
  rig.Wait(0.6);
  rig.Run([&] {
    // The setting is written to the record first, as InventoryAutoHideLoad then applies it to the
    // bar.
    rig.world().record().inventory_autohide = true;
    rig.hud().InventoryAutoHideLoad();
  });
  rig.Wait(1.0);
  ASSERT_EQ(rig.Num("obj_int_inventory", Num::pos_y), kHiddenY);
  ASSERT_TRUE(rig.Hover(kButton));
  rig.Wait(0.6);
  EXPECT_NEAR(rig.Num("spr_int_button_task_focus", Num::alp), 1.0, 1e-6);
  EXPECT_EQ(rig.Num("obj_int_inventory", Num::pos_y), kShownY);
  rig.MoveTo(512, 300);
  rig.Wait(3.0);
  EXPECT_EQ(rig.Num("spr_int_button_task_focus", Num::alp), 0.0);
  EXPECT_EQ(rig.Num("obj_int_inventory", Num::pos_y), kHiddenY);
}

TEST_F(KeyTaskWidgetsTest, RestartKeepsTheButtonActiveAndTheDialogClosed) {
  AddTask("task1_6");
  rig.Wait(0.6);
  // The record is pushed before the profiles are saved, so that the saved profile contains the
  // task the restart is to find.
  rig.Run([&] {
    rig.world().PushRecord();
    rig.platform().profiles().SaveAll();
  });
  rig.Restart();
  AddWidgets();
  rig.Wait(0.1);
  EXPECT_EQ(rig.Num(kButton, Num::input), 1);
  EXPECT_EQ(Button().Task(), "task1_6");
  EXPECT_FALSE(Dialog().IsShown());
  EXPECT_EQ(BodyX(), DialogTaskWidget::kStartX);
  EXPECT_EQ(rig.Num(kBody, Num::visible), 0);
  // A progress reset leaves the button inactive.
  rig.Run([&] {
    rig.world().hubs().common.ProgressReset("std", std::nullopt);
    // The reset sets the record's task back to "none", and KeyUpdate is what makes the button
    // follow it.
    rig.hud().KeyUpdate();
  });
  EXPECT_EQ(rig.world().record().task_current, "none");
  EXPECT_EQ(rig.Num(kButton, Num::input), 0);
  EXPECT_EQ(rig.Num("spr_int_button_task_not_active", Num::alp), 1);
}

class KeyTaskPhoneTest : public KeyTaskWidgetsTest {
 protected:
  KeyTaskPhoneTest() : KeyTaskWidgetsTest(Phone()) {}
  // Static because the constructor calls it to build the base class's argument, when no part of
  // the object exists yet.
  static platform::DeviceProfile Phone() {
    platform::DeviceProfile phone;
    phone.platform = "android";
    phone.device = "phone";
    return phone;
  }
};

TEST_F(KeyTaskPhoneTest, TaskButtonReportsItsPressToTheNativeBridge) {
  AddTask("task1_1");
  rig.Wait(0.6);
  // Closes the announced task first, so the press counted below is one that opens the dialog. The
  // bridge's journal is cleared after that, to leave out everything sent before.
  rig.Run([&] { rig.hud().DialogTaskHide(); });
  rig.Wait(0.6);
  rig.platform().bridge().ClearJournal();
  ASSERT_TRUE(rig.Click(kButton));
  int reports = 0;
  // Calls without a name, fields or event fall back to empty defaults and are passed over, so
  // other traffic on the bridge does not disturb the count.
  for (const platform::Value& call : rig.platform().bridge().Journal())
    if (call.value("name", "") == "analyticsEvent" &&
        call.value("fields", platform::Value()).value("event", "") == "task_button")
      ++reports;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game
