/*
 * Runs fades, scalings, colour changes and flights on a simulated clock and checks the returned
 * durations, the end callbacks and the final property values. A test starts animations on sprites
 * made by the fixture, then moves time with Advance to just before and just after an expected end.
 * Callbacks from Count() share one counter, so its value tells how many animations have finished.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;

class LdImplAnimEffects : public ::testing::Test {
 protected:
  LdImplAnimEffects() {
    for (const char* name : {"a", "b", "c", "d"}) w.Make(platform::ObjectKind::Spr, name);
  }
  game::LdAnim& anim() { return w.ld().Anim; }
  game::EndFn Count() {
    return [this] { ++ends; };
  }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }

  ToolkitWorld w;
  int ends = 0;
};

TEST_F(LdImplAnimEffects, TimesFollowTheDistanceStillToGo) {
  w.scene().SetNum("a", Num::alp, 0.5);
  // The time shrinks with the distance left: half the alpha range takes 0.15 s, and a sprite
  // already at its target takes 0.
  EXPECT_NEAR(*anim().Light("a", true, {.end = Count()}), 0.15, 1e-12);
  w.scene().SetNum("b", Num::alp, 1.0);
  EXPECT_EQ(anim().Light("b", true, {}), 0.0);
  EXPECT_NEAR(*anim().Scale("c", 1.5, Count(), {}), 0.5, 1e-12);
  // The axis with the longer way sets the time: x goes 0.2 and y goes 1.0, so the result is 1.0 s.
  EXPECT_NEAR(*anim().ScaleXY("d", 1.2, 2, game::EndFn{}, {}), 1.0, 1e-12);
  EXPECT_FALSE(anim().Light("missing", true, {.end = Count()}));
  w.platform->Advance(0.1);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.5);
  // Two ends by 0.6 s come from "a" at 0.15 s and "c" at 0.5 s; the call on the missing object
  // never reports.
  EXPECT_EQ(ends, 2);
  EXPECT_DOUBLE_EQ(Get("a", Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(Get("c", Num::scale_x), 1.5);
}

TEST_F(LdImplAnimEffects, ColourFadesAndFlights) {
  for (const char* name : {"a", "b"})
    for (Num n : {Num::color_r, Num::color_g, Num::color_b}) w.scene().SetNum(name, n, 0.35);
  // From 0.675 only 0.325 of the 0.65 up to full colour is left, which halves the time from 0.35
  // to 0.175 s.
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) w.scene().SetNum("b", n, 0.675);
  const auto full = anim().Color("a", true, Count(), Value::object());
  ASSERT_TRUE(full);
  EXPECT_NEAR(full->time, 0.35, 1e-12);
  EXPECT_EQ(full->level, 1.0);
  EXPECT_NEAR(anim().Color("b", true, game::EndFn{}, Value::object())->time, 0.175, 1e-12);

  game::ColorRgbParams rgb;
  rgb.color_r = 0.0;
  rgb.pause = 0.5;
  rgb.func_end = Count();
  EXPECT_NEAR(*anim().ColorRGB("c", rgb), 0.5 + 0.33, 1e-12);

  game::FlyParams fly;
  fly.pos_x = 500;
  fly.func_end = Count();
  EXPECT_NEAR(*anim().Fly("d", fly), 0.5, 1e-12);
  fly.pos_x = 2000;
  // The callback is cleared because the struct is reused; otherwise the flight of "b" would count
  // as well.
  fly.func_end = {};
  EXPECT_NEAR(*anim().Fly("b", fly), 1.0, 1e-12);
  w.platform->Advance(0.45);
  EXPECT_EQ(ends, 1);
  w.platform->Advance(0.45);
  // By 0.9 s the flight of "d" (0.5 s) and the paused colour change (0.83 s) have joined the fade
  // that ended at 0.35 s.
  EXPECT_EQ(ends, 3);
  EXPECT_DOUBLE_EQ(Get("d", Num::pos_x), 500);
  EXPECT_DOUBLE_EQ(Get("c", Num::color_r), 0.0);
}

TEST_F(LdImplAnimEffects, GroupsReportOnceAfterEveryMember) {
  const std::vector<std::string> all = {"a", "b", "c", "d"};
  EXPECT_NEAR(anim().ScaleWave(all, 1.5, Count(), Value::object()), 0.7, 1e-12);
  w.platform->Advance(0.69);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.05);
  EXPECT_EQ(ends, 1);

  ends = 0;
  for (const auto& o : all) w.scene().SetNum(o, Num::alp, 0.0);
  anim().ObjsLight(all, true, Count(), {.step = 0.2});
  w.platform->Advance(0.85);  // the last member starts at 0.6 and takes 0.3 s
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.1);
  EXPECT_EQ(ends, 1);

  ends = 0;
  // Puts "a" 1000 to the right of (512, 384), so the wave's end falls between 1.2 and 1.4 s.
  w.scene().SetNum("a", Num::pos_x, 512 + 1000);
  w.scene().SetNum("a", Num::pos_y, 384);
  anim().ObjsLightWave(std::vector<std::string>{"a"}, {.func_end = Count()});
  w.platform->Advance(1.2);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(Get("a", Num::alp), 0.0);

  // A member that never ends holds the group's end back.
  ends = 0;
  anim().ObjsLight(std::vector<std::string>{"b", "missing"}, false, Count(), {.step = 0.0});
  w.platform->Advance(1.0);
  EXPECT_EQ(ends, 0);
}

TEST_F(LdImplAnimEffects, LightBlinkGoesUpThenDown) {
  w.scene().SetNum("a", Num::alp, 0.0);
  anim().LightBlink("a", Count());
  w.platform->Advance(0.35);
  EXPECT_EQ(ends, 0);
  EXPECT_GT(Get("a", Num::alp), 0.5);
  w.platform->Advance(0.35);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(Get("a", Num::alp), 0.0);
}

}  // namespace
