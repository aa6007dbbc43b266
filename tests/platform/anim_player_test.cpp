/*
 * Checks how animation objects step through their frames, end and call back. Each test makes an
 * object with a frame count and optional named ranges, starts it through the player, advances time
 * by ticks, then reads the frame and the playing flag back from the scene. A counter raised by the
 * callback shows whether and when a play ended. Time moves only by these ticks, so an end can be
 * pinned to an exact one.
 */
#include "platform/anim_player.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One tick is one frame at sixty per second, so tick counts below read as frame counts.
constexpr double kDt = 1.0 / 60.0;

class AnimPlayerTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  AnimPlayer anims{scene, invoker};

  // Sets the frame count and functions straight on the new object. With no functions given,
  // "DoAnim" plays the full length; a parent other than the level lets a test delete or deactivate
  // the animation through it.
  Object* MakeAnim(std::string_view name, int frames, Value functions = Value::object(),
                   std::string_view parent = roots::kLevel) {
    Object* o = scene.Create(ObjectKind::Anim, name, parent);
    o->anim_frames = frames;
    o->anim_functions = std::move(functions);
    return o;
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) anims.Tick(kDt);
  }
  double Frame(std::string_view name) { return scene.GetNum(name, Num::frame); }
  double Playing(std::string_view name) { return scene.GetNum(name, Num::playing); }
};

TEST_F(AnimPlayerTest, DoAnimPlaysEveryFrameOnceAtSixtyPerSecond) {
  MakeAnim("anm_door", 60);
  int ended = 0;
  ASSERT_TRUE(anims.Play("anm_door", "DoAnim", [&] { ++ended; }));
  EXPECT_DOUBLE_EQ(Frame("anm_door"), 0);
  EXPECT_DOUBLE_EQ(Playing("anm_door"), 1);
  Tick(10);
  EXPECT_DOUBLE_EQ(Frame("anm_door"), 10);
  // Frame 0 shows from the call itself, so 60 frames take 59 ticks: 10 and 48 make 58, and the
  // next one reaches frame 59 and ends the play.
  Tick(48);
  EXPECT_EQ(ended, 0);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(Frame("anm_door"), 59);
  EXPECT_DOUBLE_EQ(Playing("anm_door"), 0);
  EXPECT_FALSE(anims.IsPlaying("anm_door"));
}

TEST_F(AnimPlayerTest, NamedFunctionsPlayTheirRangeAndLoopedOnesNeverEnd) {
  // Both ends of a range are played: "open" goes from 10 to 20 in ten ticks. A range whose start
  // is above its end runs backwards, so "back" stands at 3 after two ticks from 5.
  MakeAnim(
      "anm_bird", 100,
      Value::parse(R"({"open": {"from": 10, "to": 20}, "fly": {"from": 30, "to": 33, "loop": true},
                           "back": {"from": 5, "to": 2}})"));
  int ended = 0;
  ASSERT_TRUE(anims.Play("anm_bird", "open", [&] { ++ended; }));
  Tick(5);
  EXPECT_DOUBLE_EQ(Frame("anm_bird"), 15);
  Tick(5);
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(Frame("anm_bird"), 20);

  ASSERT_TRUE(anims.Play("anm_bird", "back"));
  Tick(2);
  EXPECT_DOUBLE_EQ(Frame("anm_bird"), 3);

  ASSERT_TRUE(anims.Play("anm_bird", "fly", [&] { ++ended; }));
  Tick(5);  // 31 32 33 30 31
  EXPECT_DOUBLE_EQ(Frame("anm_bird"), 31);
  Tick(300);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(anims.IsPlaying("anm_bird"));
}

TEST_F(AnimPlayerTest, UnknownFunctionTracesAndNeverCallsBack) {
  // The "bad" range starts with a text instead of a number, so playing it is refused like an
  // unknown name.
  MakeAnim("anm_a", 10,
           Value::parse(R"({"open": {"from": 0, "to": 9}, "bad": {"from": "x", "to": 2}})"));
  MakeAnim("anm_b", 10);
  int ended = 0;
  EXPECT_FALSE(anims.Play("anm_a", "DoAnim", [&] { ++ended; }));  // it has functions of its own
  EXPECT_FALSE(anims.Play("anm_a", "bad", [&] { ++ended; }));
  EXPECT_FALSE(anims.Play("anm_b", "open", [&] { ++ended; }));
  EXPECT_FALSE(anims.Play("anm_none", "DoAnim", [&] { ++ended; }));
  Tick(20);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(log.Contains("no animation function 'bad'"));
  EXPECT_TRUE(log.Contains("anm_none"));
}

TEST_F(AnimPlayerTest, ReverseRunsBackToFrameZeroInFramesOverSixtySeconds) {
  MakeAnim("anm_a", 60);
  // From frame 36 the way back takes 36 ticks, 36/60 = 0.6 s, whatever the animation's full
  // length. After 35 of them it stands at frame 1 and has not ended.
  ASSERT_TRUE(anims.SetFrame("anm_a", 36));
  int ended = 0;
  ASSERT_TRUE(anims.Reverse("anm_a", [&] { ++ended; }));
  Tick(35);
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 1);
  EXPECT_EQ(ended, 0);
  Tick();  // 0.6 s
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 0);
  // At frame 0 it ends on the next tick, never inside the call.
  anims.Reverse("anm_a", [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  Tick();
  EXPECT_EQ(ended, 2);
}

TEST_F(AnimPlayerTest, SetFrameStopsAndClampsToTheLastFrame) {
  MakeAnim("anm_a", 60);
  int ended = 0;
  anims.Play("anm_a", "DoAnim", [&] { ++ended; });
  Tick(5);
  // Frames run from 0 to 59, so 70 and 60 both show 59, -3 shows 0 and 12 stays.
  for (const auto& [asked, shown] :
       {std::pair{70, 59}, std::pair{60, 59}, std::pair{-3, 0}, std::pair{12, 12}}) {
    ASSERT_TRUE(anims.SetFrame("anm_a", asked));
    EXPECT_DOUBLE_EQ(Frame("anm_a"), shown) << asked;
  }
  EXPECT_DOUBLE_EQ(Playing("anm_a"), 0);
  // Far more ticks than the play had left: setting a frame dropped its callback for good.
  Tick(100);
  EXPECT_EQ(ended, 0);
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 12);
}

TEST_F(AnimPlayerTest, StopReplaceAndDeleteNeverCallBack) {
  scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
  MakeAnim("anm_a", 30, Value::object(), "obj_room");
  int ended = 0;
  anims.Play("anm_a", "DoAnim", [&] { ++ended; });
  Tick(3);
  ASSERT_TRUE(anims.Stop("anm_a"));
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 3);
  EXPECT_DOUBLE_EQ(Playing("anm_a"), 0);
  anims.Play("anm_a", "DoAnim", [&] { ++ended; });
  // Adding 10 tells the two callbacks apart: a total of 10 means that only the replacing play
  // ended, and only once.
  anims.Play("anm_a", "DoAnim", [&] { ended += 10; });  // replaces silently
  Tick(40);
  EXPECT_EQ(ended, 10);
  anims.Play("anm_a", "DoAnim", [&] { ++ended; });
  // Deleting the parent takes the animation with it, and the player forgets the play at once,
  // without waiting for a tick.
  scene.Delete("obj_room");
  EXPECT_EQ(anims.Count(), 0u);
  Tick(40);
  EXPECT_EQ(ended, 10);
}

TEST_F(AnimPlayerTest, SeekMovesARunningPlayWhichGoesOnFromThere) {
  MakeAnim("anm_scroll", 60);
  int ended = 0;
  EXPECT_FALSE(anims.Seek("anm_scroll", 10));  // nothing plays yet
  ASSERT_TRUE(anims.Play("anm_scroll", "DoAnim", [&] { ++ended; }));
  // Unlike setting a frame, seeking keeps the play and its callback alive: from 40, five ticks
  // lead to 45.
  ASSERT_TRUE(anims.Seek("anm_scroll", 40));
  EXPECT_DOUBLE_EQ(Frame("anm_scroll"), 40);
  Tick(5);
  EXPECT_DOUBLE_EQ(Frame("anm_scroll"), 45);
  // Landing on the last frame does not end the play inside the call; the callback comes with the
  // next tick.
  ASSERT_TRUE(anims.Seek("anm_scroll", 500));  // held at the last frame
  EXPECT_DOUBLE_EQ(Frame("anm_scroll"), 59);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(anims.Seek("anm_missing", 3));
}

TEST_F(AnimPlayerTest, InactiveAnimationHoldsItsFrame) {
  scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
  MakeAnim("anm_a", 30, Value::object(), "obj_room");
  anims.Play("anm_a", "DoAnim");
  Tick(4);
  // The parent's inactivity reaches the animation below it. The ten ticks spent inactive are not
  // made up later: it goes on from 4 to 6.
  scene.SetNum("obj_room", Num::active, 0);
  Tick(10);
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 4);
  scene.SetNum("obj_room", Num::active, 1);
  Tick(2);
  EXPECT_DOUBLE_EQ(Frame("anm_a"), 6);
}

}  // namespace
}  // namespace platform
