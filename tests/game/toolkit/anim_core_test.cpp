/*
 * Checks the toolkit's animation calls against a simulated clock: property tweens, frame
 * animations, alpha switches, blinking and baked fades. Each test sets raw values on an object,
 * starts a call and advances the platform to just before and just after the expected end. End
 * callbacks are watched as closely as values, because the rules for when they run, and which one
 * runs, differ between calls. Sounds, events and errors are read from recorded calls, a replaced
 * event handler and the log.
 */
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/easing.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;

// Holds one sprite and one animation for the tests. DoAnim spans frames 0 to 59, and the tests
// below see it last about 1 s, so 60 frames play per second.
class LdImplAnim : public ::testing::Test {
 protected:
  LdImplAnim() {
    obj = w.Make(platform::ObjectKind::Spr, "spr_box");
    anim = w.Make(platform::ObjectKind::Anim, "anm_door");
    anim->anim_frames = 60;
    anim->anim_functions = Value::parse(R"({"DoAnim": {"from": 0, "to": 59}})");
  }
  // The callback named sixth travels in the options, apart from the timing, so a test can see
  // which of the two places wins.
  void Set(const Value& props, const game::AnimTiming& timing, game::EndFn sixth = {},
           std::optional<double> turns = std::nullopt) {
    w.ld().Anim.Set("spr_box", props, timing, {.turns = turns, .end = std::move(sixth)});
  }
  double Get(Num n) const { return obj->Get(n); }
  ToolkitWorld w;
  platform::Object* obj = nullptr;
  platform::Object* anim = nullptr;
};

TEST_F(LdImplAnim, SetClampsAlphaOnlyWhenTweening) {
  // A null timing sets the value at once and leaves 1.4 as given; the 0.5 s tween further down
  // ends at 1.0 instead.
  Set({{"alp", 1.4}}, Value());
  EXPECT_DOUBLE_EQ(Get(Num::alp), 1.4);
  obj->SetRaw(Num::alp, 0.0);
  Set({{"alp", 1.4}}, 0.5);
  w.platform->Advance(0.6);
  EXPECT_DOUBLE_EQ(Get(Num::alp), 1.0);
}

TEST_F(LdImplAnim, SetTurnsAnglesTheShortWay) {
  obj->SetRaw(Num::ang, 0.1);
  // 0.1 is the same angle as 0.1 + 2 pi = 6.383, so the short way to 6.0 is 0.383 down rather than
  // 5.9 up. Halfway the angle is near 6.19.
  Set({{"ang", 6.0}}, 1.0);
  w.platform->Advance(0.5);
  // From 0.1 + 2 pi down to 6.0, never through pi.
  EXPECT_NEAR(Get(Num::ang), 6.0 + (0.1 + 2 * std::numbers::pi - 6.0) * 0.5, 1e-6);
  w.platform->Advance(0.6);
  EXPECT_DOUBLE_EQ(Get(Num::ang), 6.0);
}

TEST_F(LdImplAnim, SwitchPropertiesChangeAtTheirTimers) {
  obj->SetRaw(Num::visible, 0);
  obj->SetRaw(Num::input, 1);
  // Flags cannot be blended, so each flips at one moment: input goes off on the first tick and
  // visible comes on when the 2 s are over. Only pos_x moves in between.
  Set({{"visible", 1}, {"input", 0}, {"pos_x", 100}}, 2.0);
  w.platform->Tick();
  EXPECT_EQ(Get(Num::input), 0);
  EXPECT_EQ(Get(Num::visible), 0);
  w.platform->Advance(1.0);
  EXPECT_GT(Get(Num::pos_x), 0);
  EXPECT_EQ(Get(Num::visible), 0);
  w.platform->Advance(1.0);
  EXPECT_EQ(Get(Num::visible), 1);
  EXPECT_DOUBLE_EQ(Get(Num::pos_x), 100);
}

TEST_F(LdImplAnim, TimingFormsChooseTimeAndCallback) {
  struct Case {
    game::AnimTiming timing;
    double seconds;
  };
  std::vector<std::string> ends;
  auto end = [&](std::string tag) { return [&ends, tag] { ends.push_back(tag); }; };
  // The first two forms carry both time and callback, a bare function gets the default of 1 s, and
  // a bare number carries no callback and falls back to sixth.
  const std::vector<Case> cases = {
      {game::TimedEnd{1.0, end("record")}, 1.0},
      {game::TimedEnd{0.25, end("list")}, 0.25},
      {game::EndFn(end("function")), 1.0},
      {0.0, 0.0},
  };
  for (const Case& c : cases) {
    ends.clear();
    // Run inside a dispatch to show that even a time of 0 does not call back from within Set; the
    // callback comes in the advance that follows.
    w.platform->Dispatch([&] { Set({{"alp", 0.5}}, c.timing, end("sixth")); });
    EXPECT_TRUE(ends.empty()) << c.seconds;
    // Stops 0.05 s short of the end; the next advance goes 0.05 s past it, so the end is pinned to
    // a window of 0.1 s.
    if (c.seconds > 0) w.platform->Advance(c.seconds - 0.05);
    EXPECT_TRUE(ends.empty()) << c.seconds;
    w.platform->Advance(0.1);
    ASSERT_EQ(ends.size(), 1u) << c.seconds;
    EXPECT_EQ(ends[0] == "sixth", c.seconds == 0.0) << ends[0];
  }
  ends.clear();
  // A parsed record with a time but no callback calls nothing, not even sixth, unlike the bare
  // number above.
  Set({{"alp", 0.5}}, Value::parse(R"({"time": 0.5})"), end("sixth"));
  w.platform->Advance(2.0);
  EXPECT_TRUE(ends.empty());
}

TEST_F(LdImplAnim, TextTimingIsRefused) {
  obj->SetRaw(Num::alp, 0.2);
  Set({{"alp", 0.9}}, Value("slow"));
  // Longer than the 1 s default, so a tween started in spite of the error would show in alpha.
  w.platform->Advance(1.5);
  EXPECT_DOUBLE_EQ(Get(Num::alp), 0.2);
  EXPECT_TRUE(w.log().Contains("ERROR ld.Anim.Set Param - type(slowTimeOrLiquid) ) - string"));
}

TEST_F(LdImplAnim, SpiralTrackAndSpiralSet) {
  const game::TrackKeys keys = w.ld().Anim.Spiral(platform::Vec2{0, 0}, platform::Vec2{100, 0},
                                                  {.turns = 1.0, .time = 1.0, .steps = 4});
  // The track circles the end point (100, 0) while the radius shrinks evenly from 100 to 0. At
  // 0.25 the radius is 75 after a quarter turn, giving (100, 75); at 0.5 it is 50 on the far side,
  // giving (150, 0). Four steps make five keys, both ends included.
  const double expected[5][3] = {
      {0, 0, 0}, {0.25, 100, 75}, {0.5, 150, 0}, {0.75, 100, -25}, {1, 100, 0}};
  ASSERT_EQ(keys.size(), 5u);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_NEAR(keys[i].time, expected[i][0], 1e-9) << i;
    EXPECT_EQ(keys[i].kind, 0);
    EXPECT_NEAR(keys[i].v[0], expected[i][1], 1e-9) << i;
    EXPECT_NEAR(keys[i].v[1], expected[i][2], 1e-9) << i;
  }
  Set({{"pos_x", 100}, {"pos_y", 0}}, 1.0, {}, 1.0);
  w.platform->Advance(0.5);
  // A straight tween would never pass 100; one full turn carries the sprite beyond the target
  // before it comes back.
  EXPECT_GT(Get(Num::pos_x), 100);
  w.platform->Advance(0.6);
  EXPECT_NEAR(Get(Num::pos_x), 100, 1e-9);
  EXPECT_NEAR(Get(Num::pos_y), 0, 1e-9);
}

TEST_F(LdImplAnim, AnimPlayReportsItsEndThroughTheBus) {
  std::vector<std::string> seen;
  // Reads LastAnimPlayed while the event is running, because it holds the finished animation just
  // for that time and is empty once the end has been reported.
  w.world->hubs().cmn.CallEventHandler = [&](const std::string& event,
                                             const game::EventCallOptions&) {
    const auto& last = w.ld().LastAnimPlayed;
    seen.push_back(
        event + " " +
        (last && last->size() == 1 ? last->back().anim + "." + last->back().animfunc : "?"));
  };
  // The chapter supplies the folder for a sound given by bare name: aud_open_diary becomes
  // audio/levelext/aud_open_diary.
  w.world->record().progress["std"].common.chapter = "levelext";
  bool ended = false;
  w.ld().AnimPlay(
      "anm_door", "DoAnim", [&] { ended = true; }, "aud_open_diary");
  EXPECT_EQ(w.TakeCalls(),
            std::vector<std::string>{
                R"(common_impl.PlayAudio ["sfx","audio/levelext/aud_open_diary",0,0.0])"});
  w.platform->Advance(0.9);
  EXPECT_FALSE(ended);
  w.platform->Advance(0.2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(seen, std::vector<std::string>{"ldAnimPlay_end anm_door.DoAnim"});
  ASSERT_TRUE(w.ld().LastAnimPlayed);
  EXPECT_TRUE(w.ld().LastAnimPlayed->empty());
}

TEST_F(LdImplAnim, AnimPlaySoundPaths) {
  w.world->record().progress["std"].common.chapter = "level2";
  // A path that starts with audio/ is played as given, even from another chapter's folder. The
  // bare name gets level2, and levels/aud_glow plays nothing, which is why three calls leave two
  // lines.
  w.ld().AnimPlay("anm_door", "DoAnim", game::EndFn{}, "audio/level1/aud_glow");
  w.ld().AnimPlay("anm_door", "DoAnim", game::EndFn{}, "levels/aud_glow");
  w.ld().AnimPlay("anm_door", "DoAnim", game::EndFn{}, "aud_glow");
  EXPECT_EQ(w.TakeCalls(), (std::vector<std::string>{
                               R"(common_impl.PlayAudio ["sfx","audio/level1/aud_glow",0,0.0])",
                               R"(common_impl.PlayAudio ["sfx","audio/level2/aud_glow",0,0.0])"}));
}

TEST_F(LdImplAnim, AnimPlayWithoutNamesOnlyCallsBack) {
  int calls = 0;
  w.world->hubs().cmn.CallEventHandler = [&](const std::string&, const game::EventCallOptions&) {
    ++calls;
  };
  bool ended = false;
  w.platform->Dispatch([&] {
    w.ld().AnimPlay(
        "", "", [&] { ended = true; }, "aud_x");
    // The callback has to wait for a later tick, so a caller can finish its own work before it
    // runs. No event or sound goes with it.
    EXPECT_FALSE(ended);
  });
  w.platform->Tick();
  EXPECT_TRUE(ended);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(w.TakeCalls().empty());
}

TEST_F(LdImplAnim, ReverseRunsTheFramesBack) {
  // Frame 36 at 60 frames per second takes 0.6 s to run back to 0, between the checks at 0.55 and
  // 0.65.
  anim->SetRaw(Num::frame, 36);
  bool ended = false;
  w.ld().AnimReverse("anm_door", [&] { ended = true; }, {.sfx = "reserved/aud_back"});
  EXPECT_TRUE(w.platform->sound().IsPlaying("assets/levels/common/audio/reserved/aud_back"));
  w.platform->Advance(0.55);
  EXPECT_FALSE(ended);
  EXPECT_GT(anim->Get(Num::frame), 0);
  w.platform->Advance(0.1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(anim->Get(Num::frame), 0);
}

TEST_F(LdImplAnim, SwitchByAlphaChoosesTheCurves) {
  platform::Object* other = w.Make(platform::ObjectKind::Spr, "spr_other");
  struct Case {
    std::optional<bool> extrapolation;
    int out_kind, in_kind;
  };
  // Leaving extrapolation unset must behave like true. Each round starts afresh from alpha 1 and
  // 0, although the round before left the two sprites the other way round.
  for (const Case& c : {Case{std::nullopt, 1, 2}, Case{true, 1, 2}, Case{false, 0, 0}}) {
    w.ld().Anim.SwitchByAlpha("spr_box", "spr_other",
                              {.time = 1.0, .extrapolation = c.extrapolation});
    w.platform->Advance(0.5);
    EXPECT_NEAR(Get(Num::alp), 1.0 - platform::Ease(c.out_kind, 0.5), 0.02);
    EXPECT_NEAR(other->Get(Num::alp), platform::Ease(c.in_kind, 0.5), 0.02);
    w.platform->Advance(0.6);
    EXPECT_EQ(Get(Num::alp), 0.0);
    EXPECT_EQ(other->Get(Num::alp), 1.0);
  }
}

TEST_F(LdImplAnim, BlinkRepeatsThenCallsBackOnce) {
  obj->SetRaw(Num::alp, 0.2);
  int ends = 0;
  // Three blinks of 0.4 s end at 1.2 s, between the checks at 1.15 and 1.25. The sprite then has
  // its starting alpha of 0.2 again.
  w.ld().Anim.Blink("spr_box", game::BlinkSettings{
                                   .blinkTime = 0.4, .blinkCount = 3, .func_end = [&] { ++ends; }});
  w.platform->Advance(1.15);
  EXPECT_EQ(ends, 0);
  w.platform->Advance(0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(Get(Num::alp), 0.2);
  w.platform->Advance(1.0);
  EXPECT_EQ(ends, 1);
  // A count of 0 calls back before Blink returns.
  w.ld().Anim.Blink("spr_box", game::BlinkSettings{.blinkCount = 0, .func_end = [&] { ++ends; }});
  EXPECT_EQ(ends, 2);
  // With no such object the callback is not run at all, so a caller cannot count on it to continue
  // a chain.
  w.ld().Anim.Blink("spr_missing",
                    game::BlinkSettings{.blinkCount = 0, .func_end = [&] { ++ends; }});
  EXPECT_EQ(ends, 2);
}

TEST_F(LdImplAnim, BakedSwitchChecksItsArguments) {
  w.ld().Anim.BakedSwitch({"spr_box", 1.2, 0.5});
  EXPECT_TRUE(w.log().Contains(
      "Error 3 in ld.Anim.BakedSwitch: val is out of bounds 0..1; spr_box; 1.2; 0.5; "));
  // A refused call leaves the object untouched.
  EXPECT_EQ(Get(Num::bake), 0);
  w.ld().Anim.BakedSwitch({"spr_box", 1});
  EXPECT_TRUE(w.log().Contains("Error 1 in ld.Anim.BakedSwitch: lengh of args is wrong"));
  w.ld().Anim.BakedSwitch({"spr_box", "0.5", 1});
  EXPECT_TRUE(w.log().Contains("Error 2 in ld.Anim.BakedSwitch: wrong type of some argument"));

  // The form with two objects limits the time to 100. The form with one object below takes the
  // same 150 and starts.
  w.ld().Anim.BakedSwitch({"spr_box", "spr_other_missing", 0.5, 150});
  EXPECT_TRUE(w.log().Contains("Error 4 in ld.Anim.BakedSwitch: time is out of bounds 0..100"));
  w.ld().Anim.BakedSwitch({"spr_box", 0.0, 150});
  EXPECT_EQ(Get(Num::bake), 1);
  // Half of 150 s, so alpha is halfway from 1 to 0. The bake flag stays on until the fade ends,
  // when clear_bake is set in its place.
  w.platform->Advance(75);
  EXPECT_NEAR(Get(Num::alp), 0.5, 0.01);
  w.platform->Advance(75.1);
  EXPECT_EQ(Get(Num::bake), 0);
  EXPECT_EQ(Get(Num::clear_bake), 1);
  EXPECT_EQ(Get(Num::alp), 0.0);
}

}  // namespace
