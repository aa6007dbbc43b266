// The zoom-zone frame: one copy per opening zone in the variant asked for,
// sized to the zone, and a close button that asks to close the top zone.
#include <string>

#include <gtest/gtest.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

// Opens zoom zones and checks the frame copy each one gets: its place, size, variant and close
// button. The widget added in SetUp serves as the template, and the parts of a copy carry the
// zone's name at their end, which is how the tests find them. Open first shows the frame, which
// makes the copy, and then constructs it, which sizes it; the second call names no zone, so it has
// to follow the show it belongs to. Clicks on the close button arrive as messages on the bus and
// are counted in clicks_.
class FrameSubroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.hud().WidgetAdd(game::InterfaceWidget_FrameSubroom, {.z = 8});
    for (const char* zone : {"zz_desk", "zz_box"}) {
      rig_.scene().Create(platform::ObjectKind::Obj, zone, platform::roots::kLevel);
      rig_.scene().SetNum(zone, Num::pos_x, 512);
      rig_.scene().SetNum(zone, Num::pos_y, 384);
    }
    // Counts requests only. Nothing here closes the zone in answer, so its button can be clicked
    // again.
    rig_.platform().bus().Subscribe(std::string(game::Event_FrameSubroom_Click),
                                    [this](const platform::Value&) { ++clicks_; });
  }
  void Open(const std::string& zone, const std::string& frame, double w = 400, double h = 300) {
    rig_.hud().ShowFrameSubroom(zone, frame);
    rig_.hud().ConstructFrameSubroom({.width = w, .height = h});
  }
  double Get(const std::string& name, Num n) { return rig_.scene().GetNum(name, n); }

  int clicks_ = 0;
  testing_support::WidgetsRig rig_;
};

TEST_F(FrameSubroomTest, CopySitsInTheZoneSizedToItWithTheButtonAtTheCorner) {
  EXPECT_EQ(Get("int_frame_subroom", Num::pos_z), 8);
  // The grid's height is 1.15 times the zone's, 345 for 300, but its width is 202, well above the
  // 115 that ratio would give. The button's point lies at 0.55 of each side from the centre: 55 to
  // the right and 165 up, up being negative.
  Open("zz_desk", "over_frame", 100, 300);
  EXPECT_EQ(rig_.scene().ParentName("int_frame_subroom_zz_desk"), "zz_desk");
  EXPECT_EQ(Get("grd_int_frame_subroom_zz_desk", Num::inputrect_w), 202);
  EXPECT_EQ(Get("grd_int_frame_subroom_zz_desk", Num::inputrect_h), 345);
  EXPECT_DOUBLE_EQ(Get("pnt_int_frame_subroom_rgt_top_zz_desk", Num::pos_x), 55);
  EXPECT_DOUBLE_EQ(Get("pnt_int_frame_subroom_rgt_top_zz_desk", Num::pos_y), -165);
  // A given button position replaces the computed one, 190 instead of 55, and the copy can be
  // constructed again without a new show.
  rig_.hud().ConstructFrameSubroom(
      {.width = 100, .height = 300, .close_button = platform::Value::array({190, -182})});
  EXPECT_EQ(Get("pnt_int_frame_subroom_rgt_top_zz_desk", Num::pos_x), 190);
}

TEST_F(FrameSubroomTest, VariantsPlaceTheCopyAndItsGrid) {
  struct Case {
    std::string frame;
    double z;
    double grid;
  };
  // An unknown variant must behave as `over_frame`. `not_frame` loses only its grid, hidden and
  // without input, and keeps the close button.
  for (const Case& c : {Case{"over_frame", 100, 1}, Case{"under_frame", -5, 1},
                        Case{"not_frame", 100, 0}, Case{"something_else", 100, 1}}) {
    Open("zz_desk", c.frame);  // reopening replaces the old copy
    EXPECT_EQ(Get("int_frame_subroom_zz_desk", Num::pos_z), c.z) << c.frame;
    EXPECT_EQ(Get("grd_int_frame_subroom_zz_desk", Num::visible), c.grid) << c.frame;
    EXPECT_EQ(Get("grd_int_frame_subroom_zz_desk", Num::input), c.grid) << c.frame;
    EXPECT_EQ(Get("obj_int_frame_subroom_button_zz_desk", Num::visible), 1) << c.frame;
  }
}

TEST_F(FrameSubroomTest, LockedZoneLeavesNoWayToCloseIt) {
  // The lock is found by name, `obj_desk_lock` for `zz_desk`. Its input and that of
  // `subroom_input` are switched on first, so the zeros below show that opening the zone turned
  // them off.
  rig_.scene().Create(platform::ObjectKind::Obj, "obj_desk_lock", "zz_desk");
  rig_.scene().SetNum("obj_desk_lock", Num::input, 1);
  rig_.scene().Create(platform::ObjectKind::Obj, "subroom_input", platform::roots::kLevel);
  rig_.scene().SetNum("subroom_input", Num::input, 1);
  Open("zz_desk", "lock");
  EXPECT_EQ(Get("int_frame_subroom_zz_desk", Num::pos_z), -5);
  EXPECT_EQ(Get("obj_desk_lock", Num::active), 0);
  EXPECT_EQ(Get("obj_desk_lock", Num::input), 0);
  EXPECT_EQ(Get("obj_int_frame_subroom_button_zz_desk", Num::visible), 0);
  EXPECT_EQ(Get("obj_int_frame_subroom_button_zz_desk", Num::input), 0);
  EXPECT_EQ(Get("subroom_input", Num::input), 0);
}

TEST_F(FrameSubroomTest, CloseButtonAsksToCloseUnlessBlocked) {
  Open("zz_desk", "over_frame");
  ASSERT_TRUE(rig_.platform().Click("obj_int_frame_subroom_button_zz_desk"));
  EXPECT_EQ(clicks_, 1);
  rig_.hud().BlockSubroomClose(true);
  // The result of the click is not checked, since only the message matters: the count must stay at
  // 1 while closing is blocked.
  rig_.platform().Click("obj_int_frame_subroom_button_zz_desk");
  EXPECT_EQ(clicks_, 1);
  rig_.hud().BlockSubroomClose(false);
  rig_.platform().Click("obj_int_frame_subroom_button_zz_desk");
  EXPECT_EQ(clicks_, 2);
}

TEST_F(FrameSubroomTest, HideRemovesOnlyTheTopZonesCopy) {
  Open("zz_desk", "over_frame");
  Open("zz_box", "over_frame");
  // Takes no zone name: the top zone is the one opened last, `zz_box`.
  rig_.hud().HideFrameSubroom();
  EXPECT_FALSE(rig_.scene().Exists("int_frame_subroom_zz_box"));
  EXPECT_TRUE(rig_.scene().Exists("int_frame_subroom_zz_desk"));
  EXPECT_TRUE(rig_.scene().Exists("int_frame_subroom"));  // the template stays
}

TEST_F(FrameSubroomTest, HoverLightsTheTopZonesButtonAndSparesTheAnimationInPerformanceMode) {
  Open("zz_desk", "over_frame");
  // The test itself answers which zone is on top, and the hover lights that zone's button.
  rig_.world().hubs().common.GetCurrentSubRoom = [] { return std::string("zz_desk"); };
  rig_.platform().device().SetPerformanceMode(true);
  const auto button = rig_.scene().DrawnBounds("obj_int_frame_subroom_button_zz_desk");
  ASSERT_TRUE(button);
  // Aims at the middle of the button as drawn, wherever the zone and its size have put it.
  rig_.platform().MouseMove(button->x + button->w / 2, button->y + button->h / 2);
  rig_.platform().Advance(0.35);
  EXPECT_EQ(Get("spr_int_frame_subroom_button_focus_zz_desk", Num::alp), 1);
  // In performance mode the still picture lights up alone and the animation stays unseen.
  EXPECT_EQ(Get("anm_int_frame_subroom_button_focus_zz_desk", Num::alp), 0);
  rig_.platform().MouseMove(100, 100);
  rig_.platform().Advance(0.35);
  EXPECT_EQ(Get("spr_int_frame_subroom_button_focus_zz_desk", Num::alp), 0);
}

}  // namespace
