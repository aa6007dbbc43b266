/*
 * Runs the toolkit's drop, levitation and star-flight effects on three sprites and reads their
 * positions, scales and end callbacks as the platform clock is advanced. Nothing moves between
 * Advance or RunUntilIdle calls, so the sums of the advances are the times at which the state is
 * checked. Fixed parameters make most motions exact; where the effect picks at random, the tests
 * check only a range or the final state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;
using Names = std::vector<std::string>;

class LdImplMotionEffects : public ::testing::Test {
 protected:
  // The star flight parents its sparkle to int_top, so that object must exist before any effect
  // starts.
  LdImplMotionEffects() {
    w.Make(platform::ObjectKind::Obj, "int_top");
    for (const char* name : {"a", "b", "c"}) w.Make(platform::ObjectKind::Spr, name);
  }
  game::LdAnim& anim() { return w.ld().Anim; }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }
  // A fall straight down from y 0 that leaves the band below after 20 steps.
  static game::DropParams Straight() {
    // Speeds left at their defaults are random. Setting them to zero makes the length of the fall
    // the same in each run.
    game::DropParams d;
    d.v_x = 0;
    d.v_y = 0;
    d.v_a = 0;
    d.g = 50;
    d.y_max = 1000;
    return d;
  }

  ToolkitWorld w;
  int ends = 0;
};

TEST_F(LdImplMotionEffects, GroupDropEndsOnceAfterTheLastFall) {
  game::DropParams d = Straight();
  int members = 0;
  // This callback belongs to the single falls and runs once per member, while the one passed to
  // ObjsDrop runs once for the group.
  d.func_end = [&] { ++members; };
  anim().ObjsDrop(Names{"a", "b", "c"}, [&] { ++ends; }, {.step = 0.2, .drop = d});
  // Member i waits i * 0.2 s, then falls for 21 steps of 0.05 s.
  w.platform->Advance(0.55);
  // Members count from 1: at 0.55 s, c still has its wait of 0.6 s ahead, while b has been falling
  // since 0.4 s.
  EXPECT_DOUBLE_EQ(Get("c", Num::pos_y), 0.0);
  EXPECT_GT(Get("b", Num::pos_y), 0.0);
  w.platform->Advance(1.0);
  // The clock is at 1.55 s. With 1.05 s per fall, a ended at 1.25 and b at 1.45, but c is due at
  // 1.65.
  EXPECT_EQ(members, 2);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.15);
  EXPECT_EQ(members, 3);
  // At 1.70 s the last member has landed, and only now does the group end.
  EXPECT_EQ(ends, 1);
  EXPECT_GT(Get("c", Num::pos_y), 1000.0);
  w.platform->Advance(2.0);
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplMotionEffects, DropKeepsMirroringAndReverseLandsInPlace) {
  // A negative scale_x is a mirrored sprite. The drop enlarges it to 1.1 in size but must keep the
  // sign, hence -1.1 at the end.
  w.scene().SetParams("a", {{"scale_x", -1.0}, {"pos_x", 40.0}});
  anim().ObjDrop("a", Straight());
  w.scene().SetParams("b", {{"pos_x", 300.0}, {"pos_y", 200.0}, {"ang", 0.5}});
  game::DropParams back;  // random speeds and turn
  back.reverse = true;
  back.func_end = [&] { ++ends; };
  anim().ObjDrop("b", back);
  w.platform->Advance(0.1);
  // Early in the reverse drop the object is away from its place. Whatever the random speeds, it
  // has to finish exactly at its starting position, angle and scale.
  EXPECT_NE(Get("b", Num::pos_y), 200.0);
  EXPECT_TRUE(w.platform->RunUntilIdle(30.0));
  EXPECT_DOUBLE_EQ(Get("a", Num::scale_x), -1.1);
  EXPECT_DOUBLE_EQ(Get("a", Num::scale_y), 1.1);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(Get("b", Num::pos_x), 300.0);
  EXPECT_DOUBLE_EQ(Get("b", Num::pos_y), 200.0);
  EXPECT_DOUBLE_EQ(Get("b", Num::ang), 0.5);
  EXPECT_DOUBLE_EQ(Get("b", Num::scale_x), 1.0);
}

TEST_F(LdImplMotionEffects, WaveDropWaitsByDistance) {
  // a stands on the wave's default origin and so starts at once; b is 500 px away and starts after
  // 0.5 s.
  w.scene().SetParams("a", {{"pos_x", 512.0}, {"pos_y", 384.0}});
  w.scene().SetParams("b", {{"pos_x", 512.0}, {"pos_y", 884.0}});
  game::DropParams d = Straight();
  // b already starts at y 884, so the lower bound is moved down to leave it room to fall.
  d.y_max = 2000;
  anim().ObjsDropWave(Names{"a", "b"}, {.end = [&] { ++ends; }, .drop = d});
  w.platform->Advance(0.45);
  EXPECT_GT(Get("a", Num::pos_y), 384.0);
  EXPECT_DOUBLE_EQ(Get("b", Num::pos_y), 884.0);  // 500 px at 1000 px/s
  EXPECT_TRUE(w.platform->RunUntilIdle(30.0));
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplMotionEffects, LevitationCyclesUntilStopped) {
  w.scene().SetParams("a", {{"pos_x", 100.0}, {"scale_x", 1.0}, {"scale_y", 1.0}});
  // Equal minimum and maximum take the randomness out: pos_x swings by 5 with a period of 1 s. A
  // quarter period gives 105, three quarters give 95.
  const Value config = {
      {"pos_x", {{"t_min", 1.0}, {"t_max", 1.0}, {"delta_min", 5.0}, {"delta_max", 5.0}}},
      {"scale", {{"t_min", 2.0}, {"t_max", 2.0}, {"delta_min", 0.1}, {"delta_max", 0.1}}}};
  anim().ObjLevitationStart("a", config, true);
  w.platform->Advance(0.25);
  EXPECT_NEAR(Get("a", Num::pos_x), 105.0, 1e-9);
  w.platform->Advance(0.5);
  EXPECT_NEAR(Get("a", Num::pos_x), 95.0, 1e-9);
  w.platform->Advance(0.5);  // the second cycle swings around 100 again
  EXPECT_NEAR(Get("a", Num::pos_x), 105.0, 1e-9);
  EXPECT_NE(Get("a", Num::scale_y), 1.0);
  EXPECT_TRUE(anim().ObjLevitationStop("a"));
  // The result tells whether a levitation was running, so a second stop answers false.
  EXPECT_FALSE(anim().ObjLevitationStop("a"));
  // Stopping leaves the object wherever the swing had brought it. The values are read now and must
  // not change later.
  const double x = Get("a", Num::pos_x), sx = Get("a", Num::scale_x), sy = Get("a", Num::scale_y);
  w.platform->Advance(5.0);
  EXPECT_EQ(Get("a", Num::pos_x), x);
  EXPECT_EQ(Get("a", Num::scale_x), sx);
  EXPECT_EQ(Get("a", Num::scale_y), sy);
}

TEST_F(LdImplMotionEffects, DefaultLevitationStartsAtAPhaseOfItsCycle) {
  w.scene().SetParams("a", {{"pos_x", 100.0}, {"pos_y", 50.0}});
  anim().ObjLevitationStart("a", Value(), false);
  // Every phase starts at v, v + d or v - d with d of 2 to 4 pixels.
  const double dx = Get("a", Num::pos_x) - 100.0;
  // The false argument starts the swing at a phase instead of the rest position, so the offset is
  // either zero or a full amplitude.
  EXPECT_TRUE(dx == 0.0 || (std::abs(dx) >= 2.0 && std::abs(dx) <= 4.0)) << dx;
  w.platform->Advance(20.0);
  // After many cycles the object is still within one amplitude of its start, so no drift builds
  // up.
  EXPECT_NEAR(Get("a", Num::pos_y), 50.0, 4.0 + 1e-9);
  EXPECT_NEAR(Get("a", Num::ang), 0.0, 0.04 + 1e-9);
  EXPECT_TRUE(anim().ObjLevitationStop("a"));
}

TEST_F(LdImplMotionEffects, StarFlightClearsTheTargetOnlyWhenAsked) {
  w.scene().SetParams("b", {{"pos_x", 400.0}, {"pos_y", 300.0}});
  game::StarFlightParams keep;
  keep.func_end = [&] { ++ends; };
  anim().FlyStarMode("a", "b", keep);
  ASSERT_TRUE(w.scene().Exists("a_star"));
  EXPECT_EQ(w.scene().ParentName("a_star"), "int_top");
  w.platform->Advance(0.6);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.1);  // 0.3 s to appear, 0.35 s to fly
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(Get("a_star", Num::pos_x), 400.0, 1e-9);
  // Flight parameters alone leave the target as it is.
  EXPECT_EQ(Get("b", Num::alp), 1.0);
  EXPECT_TRUE(w.scene().Exists("fx_item_name_collectblick_a_star"));

  // Passing a bare callback selects the other form: the target fades out after the arrival, and
  // the callback waits for that. At 0.7 s b is only partly faded; by 1.1 s it is gone.
  anim().FlyStarMode("c", "b", game::EndFn([&] { ++ends; }));
  w.platform->Advance(0.7);
  EXPECT_EQ(ends, 1);
  EXPECT_LT(Get("b", Num::alp), 1.0);
  w.platform->Advance(0.4);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Get("b", Num::alp), 0.0);
  EXPECT_EQ(Get("b", Num::scale_x), 0.0);
  EXPECT_EQ(Get("c", Num::scale_x), 0.0);
  // The flown object is scaled to zero but not deleted.
  EXPECT_TRUE(w.scene().Exists("c"));
}

TEST_F(LdImplMotionEffects, StarFlightToAPoint) {
  // The empty alternative means no callback, and the target may be a plain pair of coordinates.
  anim().FlyStarMode("a", Value::array({250.0, 125.0}), std::monostate{});
  EXPECT_TRUE(w.platform->RunUntilIdle(10.0));
  EXPECT_NEAR(Get("a_star", Num::pos_x), 250.0, 1e-9);
  EXPECT_NEAR(Get("a_star", Num::pos_y), 125.0, 1e-9);
}

// A point that is not two numbers is no target: the sparkle stays where it rose.
TEST_F(LdImplMotionEffects, StarFlightToAMalformedPointStaysPut) {
  w.scene().SetParams("a", {{"pos_x", 30.0}, {"pos_y", 40.0}});
  // Both spellings of a point are tried, a list and a table with x and y, each with one coordinate
  // that is not a number.
  for (const Value& point : {Value::array({250.0, "far"}), Value{{"x", 250.0}, {"y", "far"}}}) {
    anim().FlyStarMode("a", point, game::EndFn([&] { ++ends; }));
    EXPECT_TRUE(w.platform->RunUntilIdle(10.0));
    EXPECT_NEAR(Get("a_star", Num::pos_x), 30.0, 1e-9);
    EXPECT_NEAR(Get("a_star", Num::pos_y), 40.0, 1e-9);
  }
  // The end callback still runs once per flight, so a caller waiting for it is not left hanging.
  EXPECT_EQ(ends, 2);
}

}  // namespace
