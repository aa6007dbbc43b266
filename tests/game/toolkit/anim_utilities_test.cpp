#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using platform::Vec2;
using testing_support::ToolkitWorld;

class LdImplAnimUtilities : public ::testing::Test {
 protected:
  LdImplAnimUtilities() {
    for (const char* name : {"a", "b"}) w.Make(platform::ObjectKind::Spr, name);
  }
  game::LdAnim& anim() { return w.ld().Anim; }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }
  ToolkitWorld w;
  int ends = 0;
};

TEST_F(LdImplAnimUtilities, AngleTurnsTheShortWay) {
  struct Case {
    double from, to, time;
  };
  const double pi = std::numbers::pi;
  for (const Case& c : {Case{0, pi / 2, 0.295}, Case{0, pi, 0.496}, Case{0.1, 6.0, 0.10239}}) {
    w.scene().SetNum("a", Num::ang, c.from);
    EXPECT_NEAR(*anim().AngNorm("a", c.to, game::EndFn{}, Value()), c.time, 1e-3) << c.to;
  }
  // From 0.1 to 6.0 through 0: about -0.383 rad, from 0.1 + 2 pi down.
  w.platform->Advance(0.05);
  EXPECT_GT(Get("a", Num::ang), 6.0);
  w.platform->Advance(1.0);
  EXPECT_NEAR(Get("a", Num::ang), 6.0, 1e-9);
  w.scene().SetNum("b", Num::ang, 0);
  EXPECT_DOUBLE_EQ(*anim().AngNorm("b", 3, [&] { ++ends; }, Value{{"t", 0.2}}), 0.2);
  w.platform->Advance(0.25);
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplAnimUtilities, AngleWaveEndsOnceAfterEveryMember) {
  w.scene().SetParams("b", {{"pos_x", 300.0}});
  anim().AngNormWave(std::vector<std::string>{"a", "b"}, 1.0, 0, 0, [&] { ++ends; }, 1000.0,
                     Value{{"t", 0.1}});
  w.platform->Advance(0.35);
  EXPECT_EQ(ends, 0);
  EXPECT_DOUBLE_EQ(Get("a", Num::ang), 1.0);
  w.platform->Advance(0.1);
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplAnimUtilities, PathMovesAtConstantSpeed) {
  std::vector<int> steps;
  const auto step = [&](int n) { steps.push_back(n); };
  anim().ObjPath("a", {{0, 0}, {100, 0}, {100, 50}}, 100, [&] { ++ends; }, 0.2, step,
                 std::nullopt);
  w.platform->Advance(0.5);
  EXPECT_NEAR(Get("a", Num::pos_x), 50, 1e-9);
  w.platform->Advance(0.75);
  EXPECT_NEAR(Get("a", Num::pos_y), 25, 1e-6);
  // Turned to face the second segment, downwards on screen.
  EXPECT_NEAR(Get("a", Num::ang), 3 * std::numbers::pi / 2, 1e-9);
  w.platform->Advance(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  w.scene().SetParams("b", {{"pos_x", 7.0}});
  anim().ObjPath("b", {{50, 50}}, 100, [&] { ++ends; }, std::nullopt, nullptr, std::nullopt);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Get("b", Num::pos_x), 7.0);
}

TEST_F(LdImplAnimUtilities, ReminderShowsItsTextThenFreesInput) {
  std::vector<std::string> shown;
  w.world->hubs().cmn.ShowBbt = [&](const std::string& id, const std::optional<Value>&,
                                    std::optional<bool>) { shown.push_back(id); };
  anim().Need("", "", std::string("bbt_need_key"), std::nullopt);
  EXPECT_TRUE(w.ld_impl->LockStateNow());
  EXPECT_TRUE(shown.empty());
  w.platform->Advance(0.05);
  EXPECT_EQ(shown, (std::vector<std::string>{"bbt_need_key"}));
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  anim().Need("", "", game::EndFn([&] { ++ends; }), std::nullopt);
  w.platform->Advance(0.05);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
}

TEST_F(LdImplAnimUtilities, PlayCheckSkipsAPlayingObject) {
  w.scene().SetNum("a", Num::playing, 1);
  anim().PlayCheck("a", "anim_idle", std::nullopt, [&] { ++ends; });
  w.platform->Advance(2.0);
  EXPECT_EQ(ends, 0);
}

TEST_F(LdImplAnimUtilities, RewindGoesToTheNearerEnd) {
  struct Case {
    double frame, target, time;
  };
  for (const Case& c : {Case{10, 0, 10.0 / 120}, Case{50, 60, 10.0 / 120}, Case{30, 0, 0.25}}) {
    w.scene().SetNum("a", Num::frame, c.frame);
    int done = 0;
    EXPECT_NEAR(*anim().ToBegin("a", 1.0, [&] { ++done; }, std::nullopt), c.time, 1e-9);
    w.platform->Advance(c.time + 0.02);
    EXPECT_DOUBLE_EQ(Get("a", Num::frame), c.target);
    EXPECT_EQ(done, 1);
  }
  EXPECT_FALSE(anim().ToBegin("missing", 1.0, game::EndFn{}, std::nullopt));
  EXPECT_TRUE(w.log().Contains("Error: in ld.Anim.ToBegin, object not exist"));
}

}  // namespace
