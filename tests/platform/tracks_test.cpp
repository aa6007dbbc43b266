/*
 * Drives TrackPlayer in fixed ticks against a real SceneGraph and reads the outcome back from the
 * objects' numbers. A track animates one target of an object, a single number or a group such as
 * position, along keys of time, kind and values. Tick moves the time on, writes the values between
 * two keys and, past the last key, drops the track before its end callback runs. That order lets a
 * callback start, query or delete tracks. A track that is replaced, stopped or deleted with its
 * object goes without its callback.
 */
#include "platform/tracks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

using Key = TrackPlayer::Key;

class TrackPlayerTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  TrackPlayer tracks{scene, invoker};

  Object* Make(std::string_view name, std::string_view parent = roots::kLevel) {
    return scene.Create(ObjectKind::Spr, name, parent);
  }
  void Tick(int n = 1) {
    // The tests count 60 of these ticks to a second, so Tick(30) is the middle of a one-second
    // fade.
    for (int i = 0; i < n; ++i) tracks.Tick(Platform::kTick);
  }
  double Alp(std::string_view name) { return scene.GetNum(name, Num::alp); }
  // A linear alpha fade from `from` to `to` over `seconds`.
  bool Fade(std::string_view name, double from, double to, double seconds,
            std::function<void()> on_end = {}, int kind = 0) {
    // The kind goes on the second key because a key shapes the segment that leads to it. With zero
    // seconds both keys lie at time 0, and the fade ends on the next tick at `to`.
    return tracks.Play(name, TrackTarget::Of(Num::alp), {{0, 0, {from}}, {seconds, kind, {to}}},
                       false, std::move(on_end));
  }
};

TEST_F(TrackPlayerTest, InterpolatesAndEndsOnTheLastKeyBeforeItsCallback) {
  Make("spr_a");
  int ended = 0;
  // When the callback runs, the last value is already written and the track already gone, so the
  // callback sees the finished state.
  ASSERT_TRUE(Fade("spr_a", 0.0, 1.0, 1.0, [&] {
    ++ended;
    EXPECT_DOUBLE_EQ(Alp("spr_a"), 1.0);
    EXPECT_FALSE(tracks.IsPlaying("spr_a", TrackTarget::Of(Num::alp)));
  }));
  EXPECT_DOUBLE_EQ(Alp("spr_a"), 1.0);  // nothing is applied before the first tick
  Tick(30);
  EXPECT_NEAR(Alp("spr_a"), 0.5, 1e-9);
  EXPECT_TRUE(tracks.IsPlaying("spr_a", TrackTarget::Of(Num::alp)));
  // One tick short of the end; the 60th must finish the track in spite of rounding in the summed
  // time.
  Tick(29);
  EXPECT_EQ(ended, 0);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(tracks.Count(), 0u);
  Tick(10);
  EXPECT_EQ(ended, 1);
}

TEST_F(TrackPlayerTest, KeyKindShapesTheSegmentLeadingToIt) {
  Make("spr_a");
  struct Case {
    int kind;
    double at_half;
  };
  // Halfway, kind 1 gives 0.25, which is 0.5 squared, and kind 2 gives 0.75, which is 1 minus
  // that. Kind 3 meets the linear value in the middle, and the unknown kind 9 gives the linear
  // value too.
  for (const Case c : {Case{0, 0.5}, Case{1, 0.25}, Case{2, 0.75}, Case{3, 0.5}, Case{9, 0.5}}) {
    // The fade of the round before is only half done; this one replaces it, as both drive the same
    // number.
    ASSERT_TRUE(Fade("spr_a", 0.0, 1.0, 1.0, {}, c.kind));
    Tick(30);
    EXPECT_NEAR(Alp("spr_a"), c.at_half, 1e-9) << "kind " << c.kind;
  }
}

TEST_F(TrackPlayerTest, HoldsTheFirstKeyUntilItsTimeAndDrivesGroups) {
  Make("spr_a");
  ASSERT_TRUE(
      tracks.Play("spr_a", TrackTarget::Pos(), {{0.5, 0, {10, 20}}, {1.0, 0, {30, 60}}}, false));
  ASSERT_TRUE(tracks.Play("spr_a", TrackTarget::Colour(),
                          {{0, 0, {0, 0, 0}}, {1.0, 0, {1, 0.5, 0.2}}}, false));
  // 0.25 seconds in, the position has not reached its first key at 0.5 and already stands at that
  // key's values.
  Tick(15);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::pos_x), 10);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::pos_y), 20);
  // Now at 0.75 seconds, halfway between the position keys: x is 10 + 0.5 * 20 = 20 and y is 20 +
  // 0.5 * 40 = 40. Green runs from time 0, so it is 0.75 * 0.5 = 0.375.
  Tick(30);
  EXPECT_NEAR(scene.GetNum("spr_a", Num::pos_x), 20, 1e-9);
  EXPECT_NEAR(scene.GetNum("spr_a", Num::pos_y), 40, 1e-9);
  EXPECT_NEAR(scene.GetNum("spr_a", Num::color_g), 0.375, 1e-9);
  Tick(15);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::color_b), 0.2);
  EXPECT_EQ(tracks.Count(), 0u);
}

TEST_F(TrackPlayerTest, ZeroLengthTrackEndsOnTheNextTickNotInsidePlay) {
  Make("spr_a");
  int ended = 0;
  // A single key has no segment to interpolate; its value is still written, and the callback still
  // waits for a tick.
  ASSERT_TRUE(
      tracks.Play("spr_a", TrackTarget::Of(Num::alp), {{0, 0, {0.3}}}, false, [&] { ++ended; }));
  EXPECT_EQ(ended, 0);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(Alp("spr_a"), 0.3);
}

TEST_F(TrackPlayerTest, TrackStartedByACallbackWaitsForTheNextTick) {
  Make("spr_a");
  Make("spr_b");
  std::vector<std::string> order;
  Fade("spr_a", 0, 1, 0, [&] {
    order.push_back("a");
    Fade("spr_b", 0, 1, 0, [&] { order.push_back("b"); });
    Fade("spr_a", 0, 0.5, 0, [&] { order.push_back("a2"); });  // same parameter again
  });
  Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  // Both tracks started inside the callback run now, in the order they were started.
  Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a2"}));
  EXPECT_DOUBLE_EQ(Alp("spr_a"), 0.5);
}

TEST_F(TrackPlayerTest, OverlappingTrackReplacesTheOldOneWithoutItsCallback) {
  struct Case {
    TrackTarget first, second;
    bool replaces;
  };
  // Two tracks clash when they share at least one number, whichever of them is the group. Tracks
  // with no number in common run side by side, as pos_x and pos_y do.
  const Case cases[] = {
      {TrackTarget::Of(Num::pos_x), TrackTarget::Pos(), true},
      {TrackTarget::Pos(), TrackTarget::Of(Num::pos_y), true},
      {TrackTarget::ScalePair(), TrackTarget::Of(Num::scale_x), true},
      {TrackTarget::Of(Num::color_g), TrackTarget::Colour(), true},
      {TrackTarget::Of(Num::alp), TrackTarget::Of(Num::alp), true},
      {TrackTarget::Of(Num::alp), TrackTarget::Pos(), false},
      {TrackTarget::Of(Num::pos_x), TrackTarget::Of(Num::pos_y), false},
  };
  Make("spr_a");
  for (const Case& c : cases) {
    int first = 0, second = 0;
    // Three values a key are enough for each target above, from one number up to a colour.
    const std::vector<Key> keys = {{0, 0, {0, 0, 0}}, {0.1, 0, {1, 1, 1}}};
    ASSERT_TRUE(tracks.Play("spr_a", c.first, keys, false, [&] { ++first; }));
    ASSERT_TRUE(tracks.Play("spr_a", c.second, keys, false, [&] { ++second; }));
    EXPECT_EQ(tracks.Count(), c.replaces ? 1u : 2u);
    // The keys last 0.1 seconds, 6 ticks, so 10 ticks finish what is left and the next case starts
    // with no tracks.
    Tick(10);
    EXPECT_EQ(first, c.replaces ? 0 : 1);
    EXPECT_EQ(second, 1);
  }
}

TEST_F(TrackPlayerTest, StoppingNeverRunsTheEndCallback) {
  Make("spr_a");
  int ended = 0;
  Fade("spr_a", 0, 1, 0.5, [&] { ++ended; });
  tracks.Play("spr_a", TrackTarget::Pos(), {{0, 0, {0, 0}}, {0.5, 0, {5, 5}}}, false,
              [&] { ++ended; });
  tracks.Play("spr_a", TrackTarget::Of(Num::ang), {{0, 0, {0}}, {0.5, 0, {1}}}, false,
              [&] { ++ended; });
  Tick(3);
  // No track drives scale_x, so there is nothing to stop and the answer is false.
  EXPECT_FALSE(tracks.Stop("spr_a", TrackTarget::Of(Num::scale_x)));
  EXPECT_TRUE(tracks.Stop("spr_a", TrackTarget::Of(Num::pos_y)));  // stops the pair
  EXPECT_FALSE(tracks.IsPlaying("spr_a", TrackTarget::Pos()));
  EXPECT_TRUE(tracks.IsPlaying("spr_a", TrackTarget::Of(Num::alp)));
  tracks.StopAll("spr_a");
  EXPECT_EQ(tracks.Count(), 0u);
  Tick(60);
  EXPECT_EQ(ended, 0);
}

TEST_F(TrackPlayerTest, LoopedTrackWrapsAndNeverEnds) {
  Make("spr_a");
  int ended = 0;
  ASSERT_TRUE(tracks.Play("spr_a", TrackTarget::Of(Num::ang), {{0, 0, {0}}, {1.0, 0, {1}}}, true,
                          [&] { ++ended; }));
  // 1.5 seconds into a one-second loop is the middle of the second pass, hence 0.5.
  Tick(90);
  EXPECT_NEAR(scene.GetNum("spr_a", Num::ang), 0.5, 1e-6);
  Tick(600);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(tracks.IsPlaying("spr_a", TrackTarget::Of(Num::ang)));
}

TEST_F(TrackPlayerTest, InactiveSubtreeStandsStillAndResumes) {
  scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
  Make("spr_a", "obj_room");
  int ended = 0;
  Fade("spr_a", 0, 1, 1.0, [&] { ++ended; });
  Tick(15);
  EXPECT_NEAR(Alp("spr_a"), 0.25, 1e-9);
  // The sprite itself stays active; its parent being inactive is enough to hold the track. Neither
  // this stretch nor the paused one counts, so the fade ends after 15 + 15 + 30 = 60 ticks.
  scene.SetNum("obj_room", Num::active, 0);
  Tick(120);
  EXPECT_NEAR(Alp("spr_a"), 0.25, 1e-9);
  EXPECT_EQ(ended, 0);
  scene.SetNum("obj_room", Num::active, 1);
  scene.SetLevelPaused(true);
  Tick(120);
  EXPECT_NEAR(Alp("spr_a"), 0.25, 1e-9);
  scene.SetLevelPaused(false);
  Tick(15);
  EXPECT_NEAR(Alp("spr_a"), 0.5, 1e-9);
  Tick(30);
  EXPECT_EQ(ended, 1);
}

TEST_F(TrackPlayerTest, DeletingAnObjectCancelsItsTracks) {
  scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
  Make("spr_a", "obj_room");
  int ended = 0;
  Fade("spr_a", 0, 1, 0.1, [&] { ++ended; });
  Tick();
  // Deleting the parent takes the child with it, and the child's track is gone at once, not at the
  // next tick.
  scene.Delete("obj_room");
  EXPECT_EQ(tracks.Count(), 0u);
  Tick(20);
  EXPECT_EQ(ended, 0);
}

TEST_F(TrackPlayerTest, CallbackMayDeleteOtherAnimatedObjectsMidTick) {
  for (const char* n : {"spr_a", "spr_b", "spr_c"}) Make(n);
  std::vector<std::string> ended;
  // spr_a ends first in the tick and deletes spr_b (not yet visited) and spr_c.
  Fade("spr_a", 0, 1, 0, [&] {
    ended.push_back("a");
    scene.Delete("spr_b");
    scene.Delete("spr_c");
    Make("spr_d");
    Fade("spr_d", 0, 1, 0, [&] { ended.push_back("d"); });
  });
  Fade("spr_b", 0, 1, 0, [&] { ended.push_back("b"); });
  // A looping track does not end by itself, so if the delete missed it, the count below would be
  // 2. The one track left is the fade on spr_d.
  tracks.Play("spr_c", TrackTarget::Pos(), {{0, 0, {0, 0}}, {0.5, 0, {1, 1}}}, true);
  Tick();
  EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
  EXPECT_EQ(tracks.Count(), 1u);
  Tick();
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "d"}));
}

TEST_F(TrackPlayerTest, CallbacksOfAnEndedWorldNeverRun) {
  Make("spr_a");
  int ended = 0;
  Fade("spr_a", 0, 1, 0.1, [&] { ++ended; });
  // Only the callback is tied to the world that started it; the track goes on writing its values.
  lifetime.BeginNextWorld();
  Tick(20);
  EXPECT_EQ(ended, 0);
  EXPECT_DOUBLE_EQ(Alp("spr_a"), 1.0);  // the track itself still played out
}

TEST_F(TrackPlayerTest, ThrowingCallbackBecomesANotice) {
  Make("spr_a");
  // The exception must not escape from Tick. Its message ends up in the log, and the track is
  // removed as after a normal end.
  Fade("spr_a", 0, 1, 0, [] { throw std::runtime_error("boom"); });
  Tick();
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(tracks.Count(), 0u);
}

TEST_F(TrackPlayerTest, ValueKeysAreCheckedAgainstTheTarget) {
  Make("spr_a");
  int ended = 0;
  // Here a key is a flat array of time, kind and then the values: [0.5,3,100,50] reaches x 100 and
  // y 50 after half a second with kind 3.
  EXPECT_TRUE(tracks.Play("spr_a", "pos", Value::parse("[[0,0,0,0],[0.5,3,100,50]]"), false,
                          [&] { ++ended; }));
  EXPECT_TRUE(tracks.Play("spr_a", "alp", Value::parse("[[0,0,1],[0.5,0,0]]"), false));
  struct Bad {
    const char* target;
    const char* keys;
  };
  // In order: one value for a pair, no keys, no array, a text for a number, two values for a
  // colour, and an unknown target.
  for (const Bad& b :
       {Bad{"pos", "[[0,0,1]]"}, Bad{"alp", "[]"}, Bad{"alp", "{}"}, Bad{"alp", "[[0,0,\"x\"]]"},
        Bad{"color", "[[0,0,1,1]]"}, Bad{"nonsense", "[[0,0,1]]"}}) {
    EXPECT_FALSE(tracks.Play("spr_a", b.target, Value::parse(b.keys), false)) << b.target << b.keys;
  }
  // Several refused calls name "alp", which a running track already drives; a refusal must not
  // replace that track.
  EXPECT_EQ(tracks.Count(), 2u);
  Tick(30);
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::pos_x), 100);
  EXPECT_DOUBLE_EQ(Alp("spr_a"), 0.0);
}

TEST_F(TrackPlayerTest, RefusesMissingObjectsAndEmptyKeys) {
  int ended = 0;
  EXPECT_FALSE(Fade("spr_none", 0, 1, 0, [&] { ++ended; }));
  EXPECT_TRUE(log.Contains("spr_none"));
  Make("spr_a");
  // Without keys the track is refused outright and does not count as one that ends at once, so its
  // callback never runs.
  EXPECT_FALSE(tracks.Play("spr_a", TrackTarget::Of(Num::alp), {}, false, [&] { ++ended; }));
  Tick(5);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(tracks.Count(), 0u);
}

TEST(TrackTargetTest, ParsesGroupsAndParameterNames) {
  EXPECT_EQ(TrackTarget::Parse("pos")->channel, TrackTarget::Channel::Position);
  EXPECT_EQ(TrackTarget::Parse("scale")->Arity(), 2u);
  // Param counts from zero, so 2 is the third part of a colour, blue.
  EXPECT_EQ(TrackTarget::Parse("color")->Param(2), Num::color_b);
  EXPECT_EQ(TrackTarget::Parse("frame")->num, Num::frame);
  // The names are matched exactly: "pos" is the group, and the longer word gives no target.
  EXPECT_FALSE(TrackTarget::Parse("position").has_value());
}

}  // namespace
}  // namespace platform
