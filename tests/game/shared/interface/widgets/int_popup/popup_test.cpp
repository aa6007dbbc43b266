// The popup: a delayed bubble beside the pointer, room titles at a fixed
// point that leave by themselves, and the shrink on leaving.
#include <gtest/gtest.h>

#include "game/levels/common/port/tap_popups.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_popup/popup_end_point.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.hud().WidgetAdd(game::InterfaceWidget_Popup, {.z = 30});
    // The phone layer keeps the popup's 2 s; the rig's rules layer is a stand-in.
    tap_popups_ = std::make_unique<game::TapPopups>(rig_.world());
    tap_popups_->Publish();
  }
  void Show(const std::string& text, std::vector<std::string> params = {}) {
    rig_.hud().PopupShow(text, params);
  }
  bool Visible() { return rig_.scene().GetNum("obj_int_popup_impl", Num::visible) > 0.5; }
  double Alpha() { return rig_.scene().GetNum("obj_int_popup_impl", Num::alp); }
  double X() { return rig_.scene().GetNum("obj_int_popup_impl", Num::pos_x); }
  double Y() { return rig_.scene().GetNum("obj_int_popup_impl", Num::pos_y); }
  std::string Text() { return rig_.scene().GetParam("txt_int_popup", "text"); }
  double FrameH() { return rig_.scene().GetNum("grd_int_popup", Num::inputrect_h); }
  void Wait(double s) { rig_.platform().Advance(s); }
  // The pointer at a point of the game field, wherever the screen puts it.
  void MoveTo(double x, double y) {
    const auto field = rig_.scene().PlacementIn("int_popup_impl");
    rig_.platform().MouseMove(x + field->x, y + field->y);
  }

  testing_support::WidgetsRig rig_;
  std::unique_ptr<game::TapPopups> tap_popups_;
};

TEST_F(PopupTest, HangsUnderTheHudWithItsTimerOnTop) {
  EXPECT_EQ(rig_.scene().GetNum("int_popup", Num::pos_z), 30);
  EXPECT_EQ(rig_.scene().ParentName("int_popup_impl"), "int_popup");
  EXPECT_EQ(rig_.scene().ParentName("tmr_int_popup_show"), "int_top");
  EXPECT_FALSE(Visible());
}

TEST_F(PopupTest, ShowsOnlyAfterTheDelayAndNotWhenLeftBefore) {
  MoveTo(400, 500);
  Show("gate_hall");
  Wait(0.3);
  rig_.hud().PopupHide();
  Wait(1.0);
  EXPECT_FALSE(Visible());

  Show("gate_hall");
  Wait(0.3);
  EXPECT_FALSE(Visible());
  Wait(0.07);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Text(), "gate_hall");
}

TEST_F(PopupTest, MovingStraightOntoAnotherGateShowsOnlyTheSecond) {
  MoveTo(400, 500);
  Show("gate_hall", {"p0", "p1"});
  Wait(0.25);
  Show("gate_study");
  Wait(0.25);
  EXPECT_FALSE(Visible());
  Wait(0.12);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Text(), "gate_study");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_popup", "text_p1"), "");
}

TEST_F(PopupTest, FastRequestShowsAtOnceWithItsParameters) {
  Show("gate_hall", {"fast", "x"});
  EXPECT_TRUE(Visible());
  EXPECT_EQ(rig_.scene().GetParam("txt_int_popup", "text_p1"), "fast");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_popup", "text_p2"), "x");
}

TEST_F(PopupTest, GrowsAboveThePointerAndSizesItsFrame) {
  MoveTo(400, 500);
  Show("gate_hall", {"fast"});
  Wait(0.25);
  const double h = FrameH();
  EXPECT_GE(h, 52);  // the frame's own minimum
  EXPECT_EQ(X(), 400);
  EXPECT_LT(Y(), 500 - 40);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(rig_.scene().GetNum("obj_int_popup_impl", Num::scale_x), 1);
}

TEST_F(PopupTest, RoomTitleGrowsFromTheFixedPointAndLeavesAfterTwoSeconds) {
  MoveTo(100, 100);
  Show("pop_hall");
  Wait(0.36);
  ASSERT_TRUE(Visible());
  EXPECT_EQ(X(), 512);
  EXPECT_NEAR(Y(), 645, 10);  // the grow starts there
  Wait(0.25);
  const platform::Object* text = rig_.scene().Find("txt_int_popup");
  const double h = rig_.scene().DrawnSize(*text).y + 20;
  EXPECT_DOUBLE_EQ(Y(), 645 - h / 2 - 40);
  Wait(1.3);
  EXPECT_TRUE(Visible());
  Wait(0.7);  // 2 s after it was shown, plus the shrink
  EXPECT_FALSE(Visible());
}

TEST_F(PopupTest, HideDuringTheGrowShrinksFromFullSize) {
  Show("gate_hall", {"fast"});
  Wait(0.1);
  rig_.hud().PopupHide();
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(rig_.scene().GetNum("obj_int_popup_impl", Num::scale_x), 1);
  Wait(0.1);
  EXPECT_LT(Alpha(), 1);
  EXPECT_GT(Alpha(), 0);
  Wait(0.15);
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(rig_.scene().GetNum("obj_int_popup_impl", Num::active) > 0.5);
  // Nothing shown or pending: a further hide changes nothing.
  rig_.hud().PopupHide();
  Wait(0.5);
  EXPECT_FALSE(Visible());
}

TEST(PopupPlacement, KeepsTheBubbleInsideTheVisibleStrip) {
  struct Case {
    platform::Vec2 start;
    double w, h, app;
    platform::Vec2 want;
  };
  const Case cases[] = {
      {{10, 20}, 200, 60, 1024, {162, 90}},       // near the top: below and right
      {{600, 20}, 200, 60, 1024, {480, 90}},      // near the top, away from the left: below, left
      {{1009, 400}, 160, 60, 1024, {924, 330}},   // 15 from the right edge: 100 from it
      {{30, 400}, 160, 60, 1024, {100, 330}},     // near the left edge
      {{-150, 400}, 160, 60, 1366, {-71, 330}},   // the wide strip reaches left of the field
      {{1180, 400}, 160, 60, 1366, {1095, 330}},  // and right of it
      {{500, 400}, 160, 60, 1024, {500, 330}},    // plain: above the pointer
  };
  for (const Case& c : cases) {
    const platform::Vec2 end = game::PopupEndPoint(c.start, c.w, c.h, c.app);
    EXPECT_EQ(end.x, c.want.x) << c.start.x << "," << c.start.y;
    EXPECT_EQ(end.y, c.want.y) << c.start.x << "," << c.start.y;
  }
}

}  // namespace
