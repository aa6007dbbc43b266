/*
 * Drives Timers in fixed ticks against a real SceneGraph to pin down when an action runs and what
 * holds or cancels it. A timer is a scene object: Create makes it, Start or Play sets it running,
 * and Tick takes time off until the action is due. The scene and the timers share state both ways,
 * since the object's playing number follows the timer, while deleting the object or making its
 * parent inactive affects the timer. Stopwatches use the same objects but count up.
 */
#include "platform/timers.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sixty ticks make one second, which is how the tick counts below relate to the times.
constexpr double kDt = 1.0 / 60.0;

class TimersTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  // Each of the members from here on is given ones declared above it, so the order of declaration
  // matters.
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  Timers timers{scene, invoker};

  // The parent the tests create their timers under; it has to exist before the first Create.
  void SetUp() override { scene.Create(ObjectKind::Obj, "cmn_timers", roots::kLevel); }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) timers.Tick(kDt);
  }
};

TEST_F(TimersTest, ZeroSecondTimerFiresOnTheNextTickNotInsideStart) {
  ASSERT_TRUE(timers.Create("tmr_guard", "cmn_timers"));
  int fired = 0;
  ASSERT_TRUE(timers.Start("tmr_guard", 0.0, [&] { ++fired; }));
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(timers.IsPlaying("tmr_guard"));
  // The object's own number has to agree with IsPlaying, both while the timer runs and after it
  // has fired.
  EXPECT_DOUBLE_EQ(scene.GetNum("tmr_guard", Num::playing), 1);
  Tick();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timers.IsPlaying("tmr_guard"));
  EXPECT_DOUBLE_EQ(scene.GetNum("tmr_guard", Num::playing), 0);
  Tick(5);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, FiresAfterItsTimeAndCountsDown) {
  timers.Create("tmr_a", "cmn_timers");
  int fired = 0;
  timers.Start("tmr_a", 1.0, [&] { ++fired; });
  Tick(30);
  EXPECT_NEAR(timers.Remaining("tmr_a"), 0.5, 1e-9);
  // This makes 59 ticks, one short of a second. The 60th must fire, although adding 1/60 sixty
  // times need not give exactly 1.0 in floating point.
  Tick(29);
  EXPECT_EQ(fired, 0);
  Tick();
  EXPECT_EQ(fired, 1);
  EXPECT_DOUBLE_EQ(timers.Remaining("tmr_a"), 0.0);
}

TEST_F(TimersTest, RestartReplacesTimeAndAction) {
  timers.Create("tmr_a", "cmn_timers");
  std::vector<std::string> fired;
  timers.Start("tmr_a", 0.1, [&] { fired.push_back("old"); });
  Tick(3);
  // By now 3 of the first run's 6 ticks are used. The next 10 ticks would pass its end, so an
  // empty list shows that the old action is gone. The new run needs 30 ticks, counted from here.
  timers.Start("tmr_a", 0.5, [&] { fired.push_back("new"); });
  Tick(10);
  EXPECT_TRUE(fired.empty());
  Tick(20);
  EXPECT_EQ(fired, (std::vector<std::string>{"new"}));
}

TEST_F(TimersTest, PlayUsesTheStoredDurationAndAction) {
  timers.Create("tmr_a", "cmn_timers");
  int fired = 0;
  // Neither setter starts the timer; 0.25 seconds are 15 ticks once Play is called.
  ASSERT_TRUE(timers.SetDuration("tmr_a", 0.25));
  ASSERT_TRUE(timers.SetCallback("tmr_a", [&] { ++fired; }));
  EXPECT_FALSE(timers.IsPlaying("tmr_a"));
  ASSERT_TRUE(timers.Play("tmr_a"));
  Tick(15);
  EXPECT_EQ(fired, 1);
  timers.Play("tmr_a");  // the action is kept for the next run
  Tick(15);
  EXPECT_EQ(fired, 2);
  // A timer from scene data carries its time as a parameter.
  timers.Create("tmr_data", "cmn_timers");
  // SetDuration is not called for this timer, so the 30 ticks come from the parameter. Adding 10
  // tells this action from the one above: 2 + 10 = 12.
  scene.SetParam("tmr_data", "time", 0.5);
  timers.SetCallback("tmr_data", [&] { fired += 10; });
  timers.Play("tmr_data");
  Tick(29);
  EXPECT_EQ(fired, 2);
  Tick();
  EXPECT_EQ(fired, 12);
}

TEST_F(TimersTest, StopDeleteAndEndedWorldNeverRunTheAction) {
  for (const char* n : {"tmr_a", "tmr_b", "tmr_c"}) timers.Create(n, "cmn_timers");
  int fired = 0;
  timers.Start("tmr_a", 0.1, [&] { ++fired; });
  timers.Start("tmr_b", 0.1, [&] { ++fired; });
  ASSERT_TRUE(timers.Stop("tmr_a"));
  // Deleting the object in the scene is enough to cancel its timer; Timers is not told directly.
  scene.Delete("tmr_b");
  Tick(20);
  EXPECT_EQ(fired, 0);
  timers.Start("tmr_c", 0.1, [&] { ++fired; });
  // The timer is still there, but its action belongs to the world that has just ended and is
  // dropped.
  lifetime.BeginNextWorld();
  Tick(20);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimersTest, ActionMayDeleteItsTimerAndStartOthers) {
  timers.Create("tmr_a", "cmn_timers");
  timers.Create("tmr_b", "cmn_timers");
  std::vector<std::string> fired;
  timers.Start("tmr_a", 0.0, [&] {
    fired.push_back("a");
    // The action removes the timer that is running it and creates one of the same name. Tick must
    // not touch the old entry afterwards, and the new zero-second timer has to wait for the next
    // tick.
    scene.Delete("tmr_a");
    scene.Delete("tmr_b");  // pending in the same tick
    timers.Create("tmr_a", "cmn_timers");
    timers.Start("tmr_a", 0.0, [&] { fired.push_back("a again"); });
  });
  timers.Start("tmr_b", 0.0, [&] { fired.push_back("b"); });
  Tick();
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
  Tick();
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "a again"}));
}

TEST_F(TimersTest, InactiveOrPausedLevelHoldsTimers) {
  timers.Create("tmr_a", "cmn_timers");
  int fired = 0;
  timers.Start("tmr_a", 0.1, [&] { ++fired; });
  // The flag is set on the parent, not on the timer. Together with the pause below, 60 ticks pass
  // without using up any of the 0.1 seconds, and 6 more then fire it.
  scene.SetNum("cmn_timers", Num::active, 0);
  Tick(30);
  scene.SetNum("cmn_timers", Num::active, 1);
  scene.SetLevelPaused(true);
  Tick(30);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(timers.Remaining("tmr_a"), 0.1, 1e-9);
  scene.SetLevelPaused(false);
  Tick(6);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, StopwatchCountsUpAndStandsStillWhilePaused) {
  timers.Create("tmr_watch", "cmn_timers");
  // The second argument is the reading to start from: 60 ticks bring 10 to 11, the pause adds
  // nothing, and 30 more ticks give 11.5.
  ASSERT_TRUE(timers.StopwatchStart("tmr_watch", 10.0));
  EXPECT_DOUBLE_EQ(timers.StopwatchRead("tmr_watch"), 10.0);
  Tick(60);
  EXPECT_NEAR(timers.StopwatchRead("tmr_watch"), 11.0, 1e-9);
  ASSERT_TRUE(timers.StopwatchPause("tmr_watch"));
  EXPECT_FALSE(timers.IsPlaying("tmr_watch"));
  EXPECT_DOUBLE_EQ(scene.GetNum("tmr_watch", Num::playing), 0);
  Tick(120);
  EXPECT_NEAR(timers.StopwatchRead("tmr_watch"), 11.0, 1e-9);
  ASSERT_TRUE(timers.StopwatchResume("tmr_watch"));
  Tick(30);
  EXPECT_NEAR(timers.StopwatchRead("tmr_watch"), 11.5, 1e-9);
  // Stopping a stopwatch freezes its reading and does not set it back to zero.
  timers.Stop("tmr_watch");
  Tick(30);
  EXPECT_NEAR(timers.StopwatchRead("tmr_watch"), 11.5, 1e-9);
}

TEST_F(TimersTest, RefusesMissingObjectsNonTimersAndBadTimes) {
  scene.Create(ObjectKind::Spr, "spr_a", roots::kLevel);
  timers.Create("tmr_a", "cmn_timers");
  int fired = 0;
  EXPECT_FALSE(timers.Start("tmr_none", 0.0, [&] { ++fired; }));
  EXPECT_FALSE(timers.Start("spr_a", 0.0, [&] { ++fired; }));
  EXPECT_FALSE(timers.Start("tmr_a", std::nan(""), [&] { ++fired; }));
  EXPECT_FALSE(timers.Create("tmr_a", "cmn_timers"));
  // tmr_a exists but was never started as a stopwatch, so there is nothing to pause.
  EXPECT_FALSE(timers.StopwatchPause("tmr_a"));
  EXPECT_DOUBLE_EQ(timers.StopwatchRead("tmr_none"), 0.0);
  Tick(5);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(log.Contains("tmr_none"));
  EXPECT_TRUE(log.Contains("'spr_a' is not a timer"));
}

}  // namespace
}  // namespace platform
