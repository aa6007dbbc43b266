/*
 * Runs Vortex on a real scene and samples it as the clock advances. The target may be an x, y
 * pair, an object with x and y, or the name of a scene object; sprites are laid on a circle round
 * it and move in, or out when expanding. Two later moments matter: the end callback comes between
 * 0.35 and 0.45 seconds, but the sprites stay until between 1.85 and 2.05. The second-run test
 * depends on that gap.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;

class LdImplVortex : public ::testing::Test {
 protected:
  LdImplVortex() { w.Make(platform::ObjectKind::Obj, "rm_hall"); }
  // Sprites are numbered from 1. For the stem "spr_key" the first is "spr_key_vortex_1"; a bare
  // point uses the stem "spr_vortexmask_", so its names hold a double underscore.
  static std::string Sprite(const std::string& stem, int p) {
    return stem + "_vortex_" + std::to_string(p);
  }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }
  // Distance in the coordinates of the object's parent, so the point given must be in those too.
  double From(const std::string& obj, double x, double y) {
    return std::hypot(Get(obj, Num::pos_x) - x, Get(obj, Num::pos_y) - y);
  }
  game::VortexSettings InHall() {
    game::VortexSettings s;
    s.parent = "rm_hall";
    return s;
  }
  game::LdAnim& anim() { return w.ld().Anim; }
  ToolkitWorld w;
  int ends = 0;
};

TEST_F(LdImplVortex, PointWithDefaultsSpiralsFiveGlintsIn) {
  anim().Vortex(Value::array({500, 300}), InHall(), [&] { ++ends; });
  const double pi = std::numbers::pi;
  for (int p = 1; p <= 5; ++p) {
    const std::string s = Sprite("spr_vortexmask_", p);
    ASSERT_TRUE(w.scene().Exists(s)) << s;
    EXPECT_EQ(w.scene().ParentName(s), "rm_hall");
    const double a = 2 * pi * (p - 1) / 5;  // 0, 72, 144, 216, 288 degrees
    EXPECT_NEAR(Get(s, Num::pos_x), 500 + 200 * std::cos(a), 1e-9) << s;
    EXPECT_NEAR(Get(s, Num::pos_y), 300 + 200 * std::sin(a), 1e-9) << s;
    EXPECT_EQ(Get(s, Num::pos_z), 100);
    EXPECT_EQ(Get(s, Num::visible), 0);  // only the mask of its glint
    EXPECT_EQ(w.scene().GetParam(s, "res"), "assets/interface/resources/item_back");
    EXPECT_TRUE(w.scene().Exists("fx_item_name_collectblick_" + s));
  }
  const std::string first = Sprite("spr_vortexmask_", 1);
  w.platform->Advance(0.2);
  // Halfway: half the radius left, half grown, on a spiral rather than the chord.
  EXPECT_NEAR(From(first, 500, 300), 100, 1e-6);
  EXPECT_NEAR(Get(first, Num::scale_x), 0.5, 1e-9);
  // The first sprite starts at angle 0, so a straight path to the centre would keep its y at 300.
  // Being more than 50 off that line, at a radius of 100, proves that it has turned.
  EXPECT_GT(std::abs(Get(first, Num::pos_y) - 300), 50);
  w.platform->Advance(0.15);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(From(first, 500, 300), 0, 1e-9);
  EXPECT_DOUBLE_EQ(Get(first, Num::scale_y), 1.0);
  w.platform->Advance(1.4);  // 1.85 s
  EXPECT_TRUE(w.scene().Exists(first));
  // At 2.05 seconds the sprites have removed themselves, with no call from the test.
  w.platform->Advance(0.2);
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(w.scene().Exists(Sprite("spr_vortexmask_", p)));
}

TEST_F(LdImplVortex, SecondRunWhileTheSpritesLiveMakesNoGlints) {
  w.Make(platform::ObjectKind::Spr, "spr_key", "rm_hall");
  // The object's own place sets the swirl: the first sprite starts at x 40 + 200 = 240, and its
  // depth is one above the object's, 7 + 1 = 8.
  w.scene().SetParams("spr_key", {{"pos_x", 40}, {"pos_y", 60}, {"pos_z", 7}});
  anim().Vortex("spr_key", game::VortexSettings{}, game::EndFn{});
  const std::string first = Sprite("spr_key", 1);
  ASSERT_TRUE(w.scene().Exists(first));
  EXPECT_EQ(w.scene().ParentName(first), "rm_hall");  // the object's parent
  EXPECT_EQ(Get(first, Num::pos_z), 8);
  EXPECT_NEAR(Get(first, Num::pos_x), 240, 1e-9);
  EXPECT_FALSE(w.log().Contains("double run"));

  // At 1 second the first run's motion is over but its sprites still exist, which is what makes
  // the next call a double run.
  w.platform->Advance(1.0);
  const std::size_t before = w.scene().Count();
  anim().Vortex("spr_key", game::VortexSettings{}, [&] { ++ends; });
  EXPECT_TRUE(w.log().Contains("Error! double run of ld.Anim.Vortex"));
  EXPECT_EQ(w.scene().Count(), before + 1);  // only the end callback's timer
  // The refused run still calls its end callback, so a caller waiting on it goes on.
  w.platform->Advance(0.45);
  EXPECT_EQ(ends, 1);

  anim().Vortex("spr_missing", game::VortexSettings{}, [&] { ++ends; });
  EXPECT_TRUE(w.log().Contains("Error! obj not exist!"));
  w.platform->Advance(0.5);
  // For a missing object the callback is not called: the count stays at 1 from the run before.
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplVortex, RootTurnsTheWholeSwirlBackwardsWhileShrinking) {
  game::VortexSettings s = InHall();
  s.galactic_root = "obj_swirl";
  s.galactic_dir = -1;
  s.expand = true;
  s.straight = true;
  anim().Vortex(Value{{"x", 300}, {"y", 200}}, s, game::EndFn{});
  ASSERT_TRUE(w.scene().Exists("obj_swirl"));
  EXPECT_EQ(w.scene().ParentName("obj_swirl"), "rm_hall");
  EXPECT_EQ(Get("obj_swirl", Num::pos_x), 300);
  const std::string first = Sprite("spr_vortexmask_", 1);
  EXPECT_EQ(w.scene().ParentName(first), "obj_swirl");
  // The first sprite's position is relative to the root, so it reads 100, half of the 200 radius,
  // without the root's 300 and unaffected by its turning and shrinking.
  w.platform->Advance(0.2);
  // Expanding straight out from the root's origin.
  EXPECT_NEAR(Get(first, Num::pos_x), 100, 1e-9);
  EXPECT_NEAR(Get(first, Num::pos_y), 0, 1e-9);
  w.platform->Advance(0.25);
  // Minus 8 pi is four full turns, negative because galactic_dir is -1.
  EXPECT_NEAR(Get("obj_swirl", Num::ang), -8 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(Get("obj_swirl", Num::scale_x), 0.5, 1e-9);
  EXPECT_NEAR(Get(first, Num::pos_x), 200, 1e-9);
  w.platform->Advance(1.6);
  EXPECT_FALSE(w.scene().Exists("obj_swirl"));
}

}  // namespace
