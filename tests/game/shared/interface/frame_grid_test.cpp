// Frame grids: a nine-slice frame laid out to a size, and a frame size
// computed from a text under a look's constants.
#include <gtest/gtest.h>

#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/look_constants.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

// A look whose constants a test sets itself. Declare opens SetConstant to the test body, so a
// constant can be added after the look has been loaded.
class TestGridLook : public game::ConstantLook {
 public:
  TestGridLook() : ConstantLook("int_test_impl") {}
  void Declare(std::string key, double v) { SetConstant(std::move(key), v); }
};

class FrameGridTest : public ::testing::Test {
 protected:
  // The look is registered before Launch. The frame is a grid grd_box with nine child objects
  // named pnt_box plus a suffix. The layout addresses them by these names, so the suffixes here
  // must match the ones it uses.
  void SetUp() override {
    rig_.Register<TestGridLook>("assets/interface/int_test_impl");
    ASSERT_TRUE(rig_.Launch());
    platform::SceneGraph& scene = rig_.scene();
    scene.Create(platform::ObjectKind::Grd, "grd_box", platform::roots::kHudLayer);
    for (const char* s : {"_mid", "_top", "_bot", "_lft", "_rgt", "_lft_top", "_rgt_top",
                          "_lft_bot", "_rgt_bot"})
      scene.Create(platform::ObjectKind::Obj, std::string("pnt_box") + s, "grd_box");
  }
  // Vertices are numbered row by row in a grid of four by four: vertex = row * 4 + column, so 0 to
  // 3 is the top row and 4, 8 and 12 start the rows below.
  double X(int vertex) { return rig_.scene().GetParam("grd_box", "vertices")[vertex][0]; }
  double Y(int vertex) { return rig_.scene().GetParam("grd_box", "vertices")[vertex][1]; }

  testing_support::WidgetsRig rig_;
};

TEST_F(FrameGridTest, SmallWidthIsRaisedToCornersAndMiddle) {
  // Two corners of 79 and a middle of 2 need 160, so the width of 100 becomes 160 and the outer
  // columns lie at -80 and 80. The inner ones are 79 further in: -80 + 79 = -1 and 80 - 79 = 1.
  // The height of 300 is large enough and is kept.
  rig_.hud().FrameGridSet("box", game::GridParams{100, 300, 79, 79, 2, 2});
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(X(row * 4 + 0), -80);
    EXPECT_EQ(X(row * 4 + 1), -1);
    EXPECT_EQ(X(row * 4 + 2), 1);
    EXPECT_EQ(X(row * 4 + 3), 80);
  }
  EXPECT_EQ(Y(0), -150);
  EXPECT_EQ(Y(4), -71);
  EXPECT_EQ(Y(8), 71);
  EXPECT_EQ(Y(12), 150);
}

TEST_F(FrameGridTest, OddWidthFloorsVerticesButNotInputOrAnchors) {
  rig_.hud().FrameGridSet("box", game::GridParams{221, 200, 79, 79, 2, 2});
  // Half of 221 is 110.5. The half is floored to 110 and then mirrored; flooring the negative side
  // by itself would give -111. The inner columns follow at 110 - 79 = 31.
  EXPECT_EQ(X(0), -110);
  EXPECT_EQ(X(1), -31);
  EXPECT_EQ(X(2), 31);
  EXPECT_EQ(X(3), 110);
  platform::SceneGraph& scene = rig_.scene();
  // The input rectangle and the anchors of the pieces keep the exact half of 110.5. Y grows
  // downwards: the bottom pieces are at 100, the top ones at -100.
  EXPECT_EQ(scene.GetNum("grd_box", Num::inputrect_x), -110.5);
  EXPECT_EQ(scene.GetNum("grd_box", Num::inputrect_w), 221);
  EXPECT_EQ(scene.GetNum("pnt_box_rgt", Num::pos_x), 110.5);
  EXPECT_EQ(scene.GetNum("pnt_box_lft_bot", Num::pos_x), -110.5);
  EXPECT_EQ(scene.GetNum("pnt_box_lft_bot", Num::pos_y), 100);
  EXPECT_EQ(scene.GetNum("pnt_box_top", Num::pos_y), -100);
}

// The message boxes' frames: text size to frame size, one axis at a time.
TEST(FrameGridExtent, TextToFrameSize) {
  struct Case {
    double text;
    // The initialisers below give the constants in the order fixed size, border, minimum, maximum.
    // The border is added before the bounds apply: 130 + 50 = 180 is raised to 200, and 460 + 50 =
    // 510 is lowered to 500.
    game::GridConstants c;
    double want;
  };
  const Case cases[] = {
      {130, {std::nullopt, 50, 200, std::nullopt}, 200},  // raised to the minimum
      {300, {std::nullopt, 50, 200, std::nullopt}, 350},  // border added
      {10, {420, 50, 200, 300}, 420},                     // fixed wins over everything
      {700, {std::nullopt, 50, 0, 0}, 750},               // 0 is no bound
      {460, {std::nullopt, 50, 200, 500}, 500},           // lowered to the maximum
      {80, {std::nullopt, -10, std::nullopt, std::nullopt}, 70},  // negative border
      {80, {}, 80},                                               // no constants
  };
  for (const Case& c : cases) EXPECT_EQ(game::GridExtent(c.text, c.c), c.want) << c.text;
}

TEST_F(FrameGridTest, ParamsForGridReadTheLooksConstants) {
  auto* look = dynamic_cast<TestGridLook*>(
      rig_.world().LoadModule("assets/interface/int_test_impl"));
  ASSERT_NE(look, nullptr);
  // With no constant declared the text size comes back as it is. The same look answers differently
  // after the Declare calls, so the constants are read on each call.
  EXPECT_EQ(rig_.hud().GetParamsForGrid("int_test_impl", 33, 44).width, 33);
  look->Declare("GRID_FIXED_W", 420);
  look->Declare("GRID_BORDER_H", 50);
  look->Declare("GRID_MIN_H", 200);
  const game::GridSize small = rig_.hud().GetParamsForGrid("int_test_impl", 90, 130);
  EXPECT_EQ(small.width, 420);
  // The two axes have their own keys: the fixed width leaves the height alone, which is 130 + 50 =
  // 180, raised to 200. Below, 300 + 50 = 350 is already over the minimum.
  EXPECT_EQ(small.height, 200);
  EXPECT_EQ(rig_.hud().GetParamsForGrid("int_test_impl", 90, 300).height, 350);
}

}  // namespace
