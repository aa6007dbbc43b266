/*
 * Checks the composite animations: turns, paths, reminders, rewinds, one-off clips, regrouping of
 * parts and pooled particle bursts. Tests set object properties directly, start one helper,
 * advance the simulated clock and read back properties, the input lock and the callback count.
 * Several helpers hold that lock while they run, so its release is checked along with the end
 * callback, also when the object does not exist.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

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
  // The expected times grow more slowly than the angle: half a turn takes 0.496 s, not twice the
  // 0.295 s of a quarter turn.
  struct Case {
    double from, to, time;
  };
  const double pi = std::numbers::pi;
  // The clock stands still inside the loop, so each case replaces the turn before it on "a" and
  // just the last one, 0.1 to 6.0, is played below.
  for (const Case& c : {Case{0, pi / 2, 0.295}, Case{0, pi, 0.496}, Case{0.1, 6.0, 0.10239}}) {
    w.scene().SetNum("a", Num::ang, c.from);
    EXPECT_NEAR(*anim().AngNorm("a", c.to, game::EndFn{}, Value()), c.time, 1e-3) << c.to;
  }
  // From 0.1 to 6.0 through 0: about -0.383 rad, from 0.1 + 2 pi down.
  w.platform->Advance(0.05);
  // A turn the long way would pass through the values between 0.1 and 6.0 here; the short way
  // comes down from about 6.383.
  EXPECT_GT(Get("a", Num::ang), 6.0);
  w.platform->Advance(1.0);
  EXPECT_NEAR(Get("a", Num::ang), 6.0, 1e-9);
  w.scene().SetNum("b", Num::ang, 0);
  // An explicit "t" replaces the time derived from the angle.
  EXPECT_DOUBLE_EQ(*anim().AngNorm("b", 3, [&] { ++ends; }, Value{{"t", 0.2}}), 0.2);
  w.platform->Advance(0.25);
  EXPECT_EQ(ends, 1);
}

TEST_F(LdImplAnimUtilities, AngleWaveEndsOnceAfterEveryMember) {
  w.scene().SetParams("b", {{"pos_x", 300.0}});
  // The delay is the distance from (0, 0) divided by 1000 per second: "a" starts at once, "b" at
  // 300 / 1000 = 0.3 s. With 0.1 s per turn the group ends at 0.4 s, between the two checks.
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
  // The path is 100 + 50 = 150 long and takes 1.5 s at speed 100. At 1.25 s the object has gone
  // 125, which is 25 into the second segment.
  anim().ObjPath("a", {{0, 0}, {100, 0}, {100, 50}}, 100, [&] { ++ends; },
                 {.turn_limit = 0.2, .step = step});
  w.platform->Advance(0.5);
  EXPECT_NEAR(Get("a", Num::pos_x), 50, 1e-9);
  w.platform->Advance(0.75);
  EXPECT_NEAR(Get("a", Num::pos_y), 25, 1e-6);
  // Turned to face the second segment, downwards on screen.
  EXPECT_NEAR(Get("a", Num::ang), 3 * std::numbers::pi / 2, 1e-9);
  w.platform->Advance(0.3);
  EXPECT_EQ(ends, 1);
  // The step callback gets the segment's end index, counted from 0, so the starting point is not
  // reported.
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  w.scene().SetParams("b", {{"pos_x", 7.0}});
  // A path of one point has nowhere to go: the callback runs inside the call, without any Advance,
  // and the object is not moved to that point.
  anim().ObjPath("b", {{50, 50}}, 100, [&] { ++ends; }, {});
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Get("b", Num::pos_x), 7.0);
}

TEST_F(LdImplAnimUtilities, ReminderShowsItsTextThenFreesInput) {
  std::vector<std::string> shown;
  // The hub function is replaced by a recorder, so the test sees which text was asked for without
  // any text window.
  w.world->hubs().cmn.ShowBbt = [&](const std::string& id, const game::BbtOptions&) {
    shown.push_back(id);
  };
  anim().Need("", "", std::string("bbt_need_key"), std::nullopt);
  // Input is locked as soon as the call returns, while the text comes a moment later on the clock.
  EXPECT_TRUE(w.ld_impl->LockStateNow());
  EXPECT_TRUE(shown.empty());
  w.platform->Advance(0.05);
  EXPECT_EQ(shown, (std::vector<std::string>{"bbt_need_key"}));
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  // The third argument may be a callback instead of a text id; it then runs at the point where the
  // text would be shown, and the lock is released in the same way.
  anim().Need("", "", game::EndFn([&] { ++ends; }), std::nullopt);
  w.platform->Advance(0.05);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
}

TEST_F(LdImplAnimUtilities, PlayCheckSkipsAPlayingObject) {
  w.scene().SetNum("a", Num::playing, 1);
  anim().PlayCheck("a", "anim_idle", {.end = [&] { ++ends; }});
  w.platform->Advance(2.0);
  // The end callback is dropped with the skipped animation, so a caller must not wait for it when
  // the object may already be playing.
  EXPECT_EQ(ends, 0);
}

TEST_F(LdImplAnimUtilities, RewindGoesToTheNearerEnd) {
  struct Case {
    double frame, target, time;
  };
  // The clip is 60 frames long and rewinds at 120 frames per second for speed 1.0. From frame 50
  // the end is 10 frames off, so it runs forward to 60. Frame 30 is equally far from both ends and
  // goes back to 0, in 30 / 120 = 0.25 s.
  for (const Case& c : {Case{10, 0, 10.0 / 120}, Case{50, 60, 10.0 / 120}, Case{30, 0, 0.25}}) {
    w.scene().SetNum("a", Num::frame, c.frame);
    int done = 0;
    EXPECT_NEAR(*anim().ToBegin("a", 1.0, [&] { ++done; }, std::nullopt), c.time, 1e-9);
    w.platform->Advance(c.time + 0.02);
    EXPECT_DOUBLE_EQ(Get("a", Num::frame), c.target);
    EXPECT_EQ(done, 1);
  }
  // A missing object gives an empty result, which differs from a time of 0, and writes an error to
  // the log.
  EXPECT_FALSE(anim().ToBegin("missing", 1.0, game::EndFn{}, std::nullopt));
  EXPECT_TRUE(w.log().Contains("Error: in ld.Anim.ToBegin, object not exist"));
}

TEST_F(LdImplAnimUtilities, SimpleReminderHopsUnderTheLock) {
  std::vector<std::string> shown;
  w.world->hubs().cmn.ShowBbt = [&](const std::string& id, const game::BbtOptions&) {
    shown.push_back(id);
  };
  game::ReminderAnim info;
  info.T = 1.0;
  anim().Need_Simple("a", {.bbt = "bbt_locked", .anim = info, .end = [&] { ++ends; }});
  EXPECT_TRUE(w.ld_impl->LockStateNow());
  w.platform->Advance(0.5);
  // Halfway through T the hop is at its top; y grows downwards, so 10 up is -10.
  EXPECT_NEAR(Get("a", Num::pos_y), -10, 1e-9);
  EXPECT_TRUE(shown.empty());
  w.platform->Advance(0.55);
  EXPECT_NEAR(Get("a", Num::pos_y), 0, 1e-9);
  // The text, the callback and the unlock wait for the landing at 1.0 s.
  EXPECT_EQ(shown, (std::vector<std::string>{"bbt_locked"}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(w.ld_impl->LockStateNow());

  // Own keys on another track; a hop that cannot play still frees input.
  info = {};
  info.anim_type = "pos_x";
  info.keys = {{0.0, 0, {5}}, {0.2, 0, {25}}};
  anim().Need_Simple("b", {.anim = info});
  w.platform->Advance(0.25);
  EXPECT_DOUBLE_EQ(Get("b", Num::pos_x), 25);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  anim().Need_Simple("missing", {.end = [&] { ++ends; }});
  // With no object to move, the end callback still runs, before the call returns.
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
}

TEST_F(LdImplAnimUtilities, OneOffReturnsToTheIdleLoop) {
  platform::Object* anm = w.Make(platform::ObjectKind::Anim, "anm_cat");
  anm->anim_frames = 60;
  // The two clips share one 60-frame strip, split at frame 30, so the frame number alone tells
  // which clip is on.
  anm->anim_functions =
      Value::parse(R"({"Wave": {"from": 0, "to": 29}, "Idle": {"from": 30, "to": 59}})");
  anim().PlayFromStatic("anm_cat", "Wave", "Idle", [&] { ++ends; }, false);
  EXPECT_TRUE(w.ld_impl->LockStateNow());
  w.platform->Advance(0.25);
  EXPECT_LT(Get("anm_cat", Num::frame), 30);
  w.platform->Advance(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  w.platform->Advance(0.1);
  EXPECT_GE(Get("anm_cat", Num::frame), 30);  // the idle loop runs on
  EXPECT_TRUE(w.platform->anims().IsPlaying("anm_cat"));

  // With the last argument true the clip plays without taking the input lock.
  anim().PlayFromStatic("anm_cat", "Wave", "Idle", game::EndFn{}, true);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  // The missing object is found before any lock is left behind, since no later end would release
  // it.
  anim().PlayFromStatic("anm_gone", "Wave", "Idle", [&] { ++ends; }, false);
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  EXPECT_TRUE(w.log().Contains("Error: in ld.Anim.PlayFromStatic, object not exist"));
}

TEST_F(LdImplAnimUtilities, ReTagMovesTagsOntoNewGroups) {
  w.Make(platform::ObjectKind::Anim, "anm_clock");
  for (const char* part : {"spr_hand", "txt_label"}) {
    // The first letter picks the object kind, so one sprite and one text start with identical
    // properties and only the kind can explain a different outcome.
    w.Make(part[0] == 's' ? platform::ObjectKind::Spr : platform::ObjectKind::Txt, part,
           "anm_clock");
    w.scene().SetParams(part, {{"res", "assets/levels/l1/clock/hand_big"},
                               {"anim_tag", "hand_big"},
                               {"pos_x", 12}});
  }
  anim().ReTag("anm_clock", std::nullopt);
  EXPECT_EQ(Get("anm_clock", Num::input), 1);
  // The new group takes the part's name with "obj_" in place of "spr_" and is put between the part
  // and the animation. The tag moves up to it and the part's own offset becomes 0.
  ASSERT_TRUE(w.scene().Exists("obj_hand"));
  EXPECT_EQ(w.scene().ParentName("obj_hand"), "anm_clock");
  EXPECT_EQ(w.scene().ParentName("spr_hand"), "obj_hand");
  EXPECT_EQ(w.scene().GetParam("obj_hand", "anim_tag"), "hand_big");
  EXPECT_EQ(w.scene().GetParam("spr_hand", "anim_tag"), "");
  EXPECT_EQ(Get("spr_hand", Num::pos_x), 0);
  // Other parts stay as they were.
  EXPECT_EQ(w.scene().ParentName("txt_label"), "anm_clock");
  EXPECT_EQ(w.scene().GetParam("txt_label", "anim_tag"), "hand_big");
  EXPECT_EQ(Get("txt_label", Num::pos_x), 12);

  w.Make(platform::ObjectKind::Anim, "anm_lamp");
  w.Make(platform::ObjectKind::Spr, "spr_glass", "anm_lamp");
  // A given prefix replaces the default: "spr_glass" ends up in "grp_glass".
  anim().ReTag("anm_lamp", std::string("grp_"));
  EXPECT_EQ(w.scene().ParentName("spr_glass"), "grp_glass");
}

TEST_F(LdImplAnimUtilities, FindBurstsShareAPoolOverTheTopLayer) {
  w.Make(platform::ObjectKind::Obj, "int_top");
  w.scene().SetParams("a", {{"pos_x", 100}, {"pos_y", 50}, {"drawoff_x", 4}, {"drawoff_y", 6}});
  anim().FxFind("a", Value());
  anim().FxFind("b", Value{{"res", "assets/interface/resources/effects_gold"}});
  std::vector<std::string> bursts = w.scene().ChildNames("int_top");
  ASSERT_EQ(bursts.size(), 2u);
  const std::string& first = bursts[0];
  EXPECT_EQ(w.scene().GetParam(first, "res"), "assets/interface/resources/effects_ho");
  // The burst stands at the position plus the draw offset: 100 + 4 = 104 across and 50 + 6 = 56
  // down.
  EXPECT_EQ(Get(first, Num::pos_x), 104);
  EXPECT_EQ(Get(first, Num::pos_y), 56);
  EXPECT_EQ(w.scene().Find(first)->mask, "a");
  EXPECT_TRUE(w.platform->particles().IsPlaying(first));
  // Overlapping bursts get their own systems; after 5 s they go back and are reused.
  anim().FxFind("a", Value());
  EXPECT_EQ(w.scene().ChildNames("int_top").size(), 3u);
  w.platform->Advance(5.1);
  EXPECT_TRUE(w.scene().ChildNames("int_top").empty());
  // Counted while the three systems are detached from the layer but still exist, so a newly made
  // system would show up as a second extra object.
  const std::size_t made = w.scene().Count();
  anim().FxFind("a", Value());
  EXPECT_EQ(w.scene().Count(), made + 1);  // the return timer, no new system
  EXPECT_EQ(w.ld().Pool.New("FxFind"), nullptr);  // the pool is taken
}

}  // namespace
