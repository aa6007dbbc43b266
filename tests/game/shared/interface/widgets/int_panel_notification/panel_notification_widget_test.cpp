// The notification panel on the game's own layouts: the queue, the slides
// and the 4 s on the platform clock, a click on the go-to button, and a hide
// from outside that must not cut the next notice short.
#include <gtest/gtest.h>

#include "game/interface/int_panel_notification_impl/panel_notification_look.h"
#include "game/shared/interface/widgets/int_panel_notification/panel_notification_widget.h"
#include "support/hud/hud_extras_rig.h"

namespace {

using game::PanelNotificationLook;
using game::PanelNotificationWidget;
using platform::Num;
using platform::Value;
using testing_support::HudExtrasRig;

class PanelNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Run([&] { rig.hud().PanelNotificationAdd(25); });
  }
  PanelNotificationWidget& panel() {
    return *rig.world().FindAs<PanelNotificationWidget>(PanelNotificationWidget::kName);
  }
  void Notify(const std::string& type, const std::string& text) {
    rig.Run([&] { rig.hud().PanelNotificationShow(type, Value{{"text", text}}); });
  }
  // State and type in one string, so a check catches the right state on the wrong notice. The type
  // outlives its notice: once the queue is empty this reads "hide achievement", not a blank type.
  std::string Shown() { return panel().State() + " " + panel().CurrentType(); }
  double SlideX() { return rig.Num(PanelNotificationLook::kSlide, Num::pos_x); }
  bool Input() { return rig.Num(PanelNotificationWidget::kName, Num::input) == 1; }
  // Moves the clock to `t` seconds after the first notice.
  void At(double t) { rig.platform().Advance(start + t - rig.platform().Now()); }
  // Call before the first Notify. At counts from here and advances by the difference, so its times
  // must rise within a test.
  void Start() { start = rig.platform().Now(); }

  double start = 0.0;

  HudExtrasRig rig;
};

TEST_F(PanelNotificationTest, QueuedNoticesFollowOneAnotherInTheOrderRequested) {
  // Wide screens keep the panel at the left edge.
  const double width = rig.platform().device().AppSize().w;
  // The layout is 1024 wide and centred, so the left edge lies half the surplus to the left: on a
  // 1366 wide screen that is -171.
  EXPECT_DOUBLE_EQ(rig.Num(PanelNotificationLook::kName, Num::pos_x), -0.5 * (width - 1024));

  Start();
  Notify("achievement", "first");
  Notify("coin", "second");
  Notify("achievement", "third");
  EXPECT_EQ(Shown(), "showing achievement");
  EXPECT_EQ(panel().Waiting(), 2u);
  // Only the current type's object hangs under the slide; the others wait in the holder and go
  // back there when their notice ends.
  EXPECT_EQ(rig.scene().ParentName("obj_int_panel_notification_achievement"),
            PanelNotificationLook::kSlide);
  EXPECT_EQ(rig.Text("txt_int_panel_notification_achievement"), "first");
  EXPECT_DOUBLE_EQ(SlideX(), -128);
  EXPECT_FALSE(Input());

  // Hide does nothing while the panel slides in.
  rig.Run([&] { rig.hud().PanelNotificationHide(); });
  // The ignored hide must not shift the schedule either, which the times below would show.
  EXPECT_EQ(Shown(), "showing achievement");

  At(0.55);
  EXPECT_EQ(Shown(), "showing achievement");
  At(0.65);
  EXPECT_EQ(Shown(), "show achievement");
  EXPECT_DOUBLE_EQ(SlideX(), 128);
  EXPECT_TRUE(Input());
  At(4.55);
  EXPECT_EQ(Shown(), "show achievement");
  At(4.65);  // 4 s after the slide-in
  EXPECT_EQ(Shown(), "hiding achievement");
  EXPECT_FALSE(Input());
  At(5.15);
  EXPECT_EQ(Shown(), "hiding achievement");
  At(5.25);
  EXPECT_EQ(Shown(), "showing coin");
  EXPECT_EQ(rig.scene().ParentName("obj_int_panel_notification_achievement"),
            PanelNotificationWidget::kHolder);
  EXPECT_EQ(rig.scene().ParentName("obj_int_panel_notification_coin"),
            PanelNotificationLook::kSlide);
  EXPECT_EQ(rig.Text("txt_int_panel_notification_coin"), "second");
  // The second notice began at 5.2, so it leaves from 9.8 and is gone at 10.4; the third then ends
  // at 15.6.
  At(10.35);
  EXPECT_EQ(Shown(), "hiding coin");
  At(10.45);
  EXPECT_EQ(Shown(), "showing achievement");
  EXPECT_EQ(rig.Text("txt_int_panel_notification_achievement"), "third");
  EXPECT_EQ(panel().Waiting(), 0u);
  At(15.7);
  EXPECT_EQ(Shown(), "hide achievement");
  EXPECT_EQ(rig.Num(PanelNotificationWidget::kName, Num::active), 0);
  EXPECT_EQ(rig.Num(PanelNotificationWidget::kName, Num::visible), 0);
}

TEST_F(PanelNotificationTest, AClickHidesAtOnceReportsTheTypeAndTheQueueGoesOn) {
  Notify("coin", "ten coins");
  Notify("achievement", "next");
  // Past the 0.6 s slide-in, since the button takes clicks only in the show state.
  rig.Wait(0.7);
  ASSERT_EQ(Shown(), "show coin");
  EXPECT_TRUE(rig.platform().Click("btn_int_panel_notification_coin_goto"));
  EXPECT_EQ(Shown(), "hiding coin");
  EXPECT_EQ(rig.LogCount("Notification Panel Clicked. Notification type: coin"), 1);
  // The slide-out starts at the click, at 0.7, so the next notice comes at 1.3 instead of 5.2.
  rig.Wait(0.6);
  EXPECT_EQ(Shown(), "showing achievement");
  rig.Wait(0.6);
  EXPECT_EQ(Shown(), "show achievement");
  // A click outside the time on screen is not taken.
  rig.Wait(4.1);
  EXPECT_EQ(Shown(), "hiding achievement");
  rig.platform().Click("btn_int_panel_notification_achievement_goto");
  EXPECT_EQ(rig.LogCount("Notification type: achievement"), 0);
}

TEST_F(PanelNotificationTest, AHideFromOutsideDoesNotCutTheNextNoticeShort) {
  Start();
  Notify("achievement", "first");
  At(2.0);
  rig.Run([&] { rig.hud().PanelNotificationHide(); });
  EXPECT_EQ(Shown(), "hiding achievement");
  // Requested during the slide-out, so it has to wait: that slide ends at 2.6 and the coin notice
  // starts then.
  Notify("coin", "second");
  At(2.65);
  EXPECT_EQ(Shown(), "showing coin");
  At(3.3);
  ASSERT_EQ(Shown(), "show coin");
  // The first notice's timer would have ended at 4.6.
  At(4.8);
  EXPECT_EQ(Shown(), "show coin");
  // The coin notice is fully in at 3.2 and has its own 4 s, up to 7.2. A timer left over from the
  // first would have hidden it at 4.6.
  At(7.15);
  EXPECT_EQ(Shown(), "show coin");
  At(7.3);
  EXPECT_EQ(Shown(), "hiding coin");
}

TEST_F(PanelNotificationTest, TheGoToButtonsFocusFadesOnHover) {
  Notify("coin", "x");
  rig.Wait(0.7);
  const auto box = rig.scene().DrawnBounds("btn_int_panel_notification_coin_goto");
  ASSERT_TRUE(box);
  rig.platform().MouseMove(box->x + box->w / 2, box->y + box->h / 2);
  // Long enough to have begun the fade and too short to finish it; 0.35 s in all completes it in
  // either direction. The whole test stays well inside the notice's 4 s on screen.
  rig.Wait(0.15);
  const double half = rig.Num("spr_int_panel_notification_coin_goto_focus", Num::alp);
  EXPECT_GT(half, 0.0);
  EXPECT_LT(half, 1.0);
  rig.Wait(0.2);
  EXPECT_DOUBLE_EQ(rig.Num("spr_int_panel_notification_coin_goto_focus", Num::alp), 1.0);
  rig.platform().MouseMove(5, 5);
  rig.Wait(0.35);
  EXPECT_DOUBLE_EQ(rig.Num("spr_int_panel_notification_coin_goto_focus", Num::alp), 0.0);
}

}  // namespace
