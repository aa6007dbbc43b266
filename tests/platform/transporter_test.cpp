/*
 * Tests timed flights of scene objects to a holder, a task panel, the pointer or back to a slot.
 * Flights advance only when a test ticks the transporter, so landing times come out as exact tick
 * counts. A flight to a holder lifts the flyer under the interface root, reparents it on landing
 * and calls back through the invoker, which drops callbacks of an ended world. Some tests alter
 * the shared scene or pointer in mid-flight.
 */
#include "platform/transporter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

// Members are built in declaration order and handed to later ones, so log and lifetime come first
// and the transporter last.
class TransporterTest : public ::testing::Test {
 protected:
  Log log;
  Lifetime lifetime;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  Vec2 pointer{400, 300};
  // The lambda reads pointer afresh on each call, so a test moves the cursor by assigning to that
  // field.
  Transporter transporter{scene, invoker, [this] { return pointer; }};

  // Positions add up through the parents: spr_key is at scene (150, 100), sub_slot and itm_slot at
  // (600 + 150, 700) = (750, 700). The slot starts at scale 0, so a test can see whether a flight
  // reveals it.
  void SetUp() override {
    Make(ObjectKind::Obj, "obj_room", roots::kLevel, 50, 0);
    Make(ObjectKind::Spr, "spr_key", "obj_room", 100, 100);
    Make(ObjectKind::Obj, "obj_bar", roots::kHudLayer, 600, 700);
    Object* slot = Make(ObjectKind::Obj, "sub_slot", "obj_bar", 150, 0);
    scene.SetNum(*slot, Num::scale_x, 0);
    scene.SetNum(*slot, Num::scale_y, 0);
    Make(ObjectKind::Obj, "itm_slot", "sub_slot", 0, 0);
  }
  Object* Make(ObjectKind kind, std::string_view name, std::string_view parent, double x,
               double y) {
    Object* o = scene.Create(kind, name, parent);
    scene.SetNum(*o, Num::pos_x, x);
    scene.SetNum(*o, Num::pos_y, y);
    return o;
  }
  // Resolves through the parents, so results stay comparable when a flight changes the parent. The
  // lookup is dereferenced unchecked: the name must be in the scene.
  Vec2 ScenePos(std::string_view name) {
    const auto p = scene.PlacementIn(name);
    return {p->x, p->y};
  }
  // Ticks until `done` turns true; the number of ticks, or -1 after `limit`.
  int TicksUntil(const int& done, int limit = 200) {
    // done is a reference, so the callback's increment is seen right after the tick that caused
    // it. At 60 ticks a second, 200 ticks are 3.3 s, well past the 1 s cap on flights.
    for (int i = 1; i <= limit; ++i) {
      transporter.Tick(Platform::kTick);
      if (done) return i;
    }
    return -1;
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) transporter.Tick(Platform::kTick);
  }
};

// These values fit distance / 1200 seconds, held between 0.25 and 1: 600 px gives 0.5, and 5000 px
// would be 4.17 but is cut to 1. A distance that is not a number gets the longest time.
TEST(TransporterTimeTest, DurationFollowsDistanceWithinBounds) {
  EXPECT_DOUBLE_EQ(Transporter::FlightTime(0), 0.25);
  EXPECT_DOUBLE_EQ(Transporter::FlightTime(600), 0.5);
  EXPECT_DOUBLE_EQ(Transporter::FlightTime(5000), 1.0);
  EXPECT_DOUBLE_EQ(Transporter::FlightTime(std::nan("")), 1.0);
}

TEST_F(TransporterTest, FlightToHolderRisesAboveTheSceneFollowsTheHolderAndLandsInIt) {
  int landed = 0;
  ASSERT_TRUE(transporter.FlyToHolder("spr_key", "sub_slot", true, [&] {
    ++landed;
    EXPECT_EQ(scene.ParentName("spr_key"), "sub_slot");
    EXPECT_FALSE(transporter.IsFlying("spr_key"));
  }));
  EXPECT_EQ(scene.ParentName("spr_key"), roots::kInterface);
  EXPECT_NEAR(ScenePos("spr_key").x, 150, 1e-9);  // it keeps its place on screen
  EXPECT_NEAR(ScenePos("spr_key").y, 100, 1e-9);
  EXPECT_TRUE(transporter.IsFlying("spr_key"));
  Tick(10);
  const Vec2 mid = ScenePos("spr_key");
  EXPECT_GT(mid.x, 150);
  EXPECT_GT(mid.y, 100);
  // Moves the landing point from x 750 to 650. The flight steers to the holder's present place,
  // but its duration was set at the start: a time worked out from the new distance, 781 px, would
  // give 40 ticks.
  scene.SetNum("obj_bar", Num::pos_x, 500);  // the bar scrolls while the item flies
  // Distance (150,100) to (750,700) is 848.5 px: 0.707 s, 43 ticks.
  const int ticks = 10 + TicksUntil(landed);
  EXPECT_EQ(ticks, 43);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_key", Num::pos_x), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_key", Num::pos_y), 0);
  EXPECT_NEAR(ScenePos("spr_key").x, 650, 1e-9);
  EXPECT_DOUBLE_EQ(scene.GetNum("sub_slot", Num::scale_x), 1);
  EXPECT_DOUBLE_EQ(scene.GetNum("sub_slot", Num::visible), 1);
  Tick(60);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(transporter.Count(), 0u);
}

TEST_F(TransporterTest, WithoutShowTargetTheHolderStaysHidden) {
  int landed = 0;
  transporter.FlyToHolder("spr_key", "sub_slot", false, [&] { ++landed; });
  ASSERT_GT(TicksUntil(landed), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum("sub_slot", Num::scale_x), 0);
}

TEST_F(TransporterTest, TaskPanelFlightTakesSixTenthsOfTheTime) {
  Make(ObjectKind::Obj, "obj_task", roots::kHudLayer, 750, 100);  // 600 px away: 0.5 s
  int landed = 0;
  ASSERT_TRUE(transporter.FlyToTaskPanel("spr_key", "obj_task", [&] { ++landed; }));
  EXPECT_EQ(TicksUntil(landed), 18);
  EXPECT_EQ(scene.ParentName("spr_key"), "obj_task");
}

TEST_F(TransporterTest, StoppedOrReplacedFlightsNeverCallBack) {
  int calls = 0;
  transporter.FlyToHolder("spr_key", "sub_slot", true, [&] { ++calls; });
  Tick(5);
  EXPECT_FALSE(transporter.Stop(FlightKind::ToCursor, "spr_key"));  // another kind
  EXPECT_TRUE(transporter.Stop(FlightKind::ToHolder, "spr_key"));
  Tick(100);
  EXPECT_EQ(calls, 0);
  // Stopping leaves the object under the interface root; it is not put back in its old parent.
  EXPECT_EQ(scene.ParentName("spr_key"), roots::kInterface);

  transporter.FlyToHolder("spr_key", "sub_slot", true, [&] { calls += 100; });
  Tick(5);
  int landed = 0;
  transporter.FlyBack("spr_key", "sub_slot", 0.7, [&] { ++landed; });  // replaces silently
  EXPECT_EQ(transporter.Count(), 1u);
  ASSERT_GT(TicksUntil(landed), 0);
  Tick(60);
  EXPECT_EQ(calls, 0);

  transporter.FollowCursor("spr_key", [&] { ++calls; });
  transporter.StopAll("spr_key");
  Tick(100);
  EXPECT_EQ(calls, 0);
}

TEST_F(TransporterTest, FollowCursorReportsArrivalOnceThenTracksThePointer) {
  // The item holder sits in the bar at scene (750, 700), 531 px from the pointer.
  scene.SetNum("sub_slot", Num::scale_x, 1);
  scene.SetNum("sub_slot", Num::scale_y, 1);
  int arrived = 0;
  ASSERT_TRUE(transporter.FollowCursor("itm_slot", [&] { ++arrived; }));
  EXPECT_EQ(TicksUntil(arrived), 27);  // 0.443 s
  EXPECT_NEAR(ScenePos("itm_slot").x, 400, 1e-6);
  EXPECT_NEAR(ScenePos("itm_slot").y, 300, 1e-6);
  pointer = {420, 310};
  // Arrival does not end a follow: it tracks the pointer until stopped, without a second callback.
  Tick(30);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(ScenePos("itm_slot").x, 420, 1e-6);
  EXPECT_NEAR(ScenePos("itm_slot").y, 310, 1e-6);
  EXPECT_TRUE(transporter.IsFlying("itm_slot"));
  ASSERT_TRUE(transporter.Stop(FlightKind::ToCursor, "itm_slot"));
  pointer = {0, 0};
  Tick(5);
  EXPECT_NEAR(ScenePos("itm_slot").x, 420, 1e-6);
  EXPECT_EQ(arrived, 1);
}

TEST_F(TransporterTest, ParentShrunkToNothingHoldsTheFlyerInPlace) {
  // sub_slot is at scale 0: no pointer position can be reached under it.
  int arrived = 0;
  transporter.FollowCursor("itm_slot", [&] { ++arrived; });
  // The callback still comes, so a caller waiting for it is not left hanging.
  ASSERT_GT(TicksUntil(arrived), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum("itm_slot", Num::pos_x), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum("itm_slot", Num::pos_y), 0);
}

TEST_F(TransporterTest, FlyBackLandsUnderTheHolderAtTheEndScale) {
  scene.SetNum("sub_slot", Num::scale_x, 1);
  scene.SetNum("sub_slot", Num::scale_y, 1);
  scene.SetNum("itm_slot", Num::pos_x, -300);
  scene.SetNum("itm_slot", Num::scale_x, 0.9);
  scene.SetNum("itm_slot", Num::scale_y, 0.9);
  int landed = 0;
  ASSERT_TRUE(transporter.FlyBack("itm_slot", "sub_slot", 0.7, [&] { ++landed; }));
  Tick(5);
  const double s = scene.GetNum("itm_slot", Num::scale_x);
  EXPECT_LT(s, 0.9);
  EXPECT_GT(s, 0.7);
  ASSERT_GT(TicksUntil(landed), 0);
  EXPECT_EQ(scene.ParentName("itm_slot"), "sub_slot");
  EXPECT_DOUBLE_EQ(scene.GetNum("itm_slot", Num::pos_x), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum("itm_slot", Num::scale_y), 0.7);
}

TEST_F(TransporterTest, DeletedFlyerIsCancelledAndALostHolderLandsInPlace) {
  int calls = 0;
  Make(ObjectKind::Spr, "spr_gem", "obj_room", 10, 10);
  transporter.FlyToHolder("spr_key", "sub_slot", true, [&] { ++calls; });
  transporter.FlyToHolder("spr_gem", "sub_slot", true, [&] { calls += 100; });
  Tick(5);
  scene.Delete("spr_gem");
  Tick(5);
  const Vec2 before = ScenePos("spr_key");
  // The key hangs under the interface root by now, so deleting the bar does not take it along. Its
  // flight runs on to the end, reports, and leaves a log entry instead of a new parent.
  scene.Delete("obj_bar");  // the holder goes while the key is on its way
  const int ticks = TicksUntil(calls);
  ASSERT_GT(ticks, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene.ParentName("spr_key"), roots::kInterface);
  EXPECT_NE(ScenePos("spr_key").x, before.x);
  EXPECT_TRUE(log.Contains("target of 'spr_key' is gone"));
}

TEST_F(TransporterTest, CallbackMayStartAnotherFlightOfTheSameObject) {
  int landed = 0, arrived = 0;
  // The finished flight is dropped before its callback runs, so the flight started in here is not
  // mistaken for it or removed with it. Afterwards just the follow is counted.
  transporter.FlyToHolder("spr_key", "sub_slot", true, [&] {
    ++landed;
    transporter.FollowCursor("spr_key", [&] { ++arrived; });
  });
  ASSERT_GT(TicksUntil(landed), 0);
  EXPECT_EQ(transporter.Count(), 1u);
  EXPECT_EQ(scene.ParentName("spr_key"), "sub_slot");
  EXPECT_GT(TicksUntil(arrived), 1);
  EXPECT_EQ(landed, 1);
}

TEST_F(TransporterTest, RefusesMissingObjectsAndLandingInsideItself) {
  int calls = 0;
  EXPECT_FALSE(transporter.FlyToHolder("spr_none", "sub_slot", true, [&] { ++calls; }));
  EXPECT_FALSE(transporter.FlyToHolder("spr_key", "sub_none", true, [&] { ++calls; }));
  // itm_slot is a child of sub_slot, so this landing would make the slot its own ancestor.
  EXPECT_FALSE(transporter.FlyBack("sub_slot", "itm_slot", 1.0, [&] { ++calls; }));
  EXPECT_FALSE(transporter.FollowCursor(roots::kLevel, [&] { ++calls; }));
  EXPECT_FALSE(transporter.FlyBack("itm_slot", "sub_slot", std::nan(""), [&] { ++calls; }));
  Tick(100);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(transporter.Count(), 0u);
  EXPECT_EQ(scene.ParentName("spr_key"), "obj_room");
}

TEST_F(TransporterTest, CallbacksOfAnEndedWorldNeverRun) {
  int calls = 0;
  transporter.FlyToHolder("spr_key", "sub_slot", true, [&] { ++calls; });
  lifetime.BeginNextWorld();
  Tick(100);
  EXPECT_EQ(calls, 0);
  // Only the callback is tied to the world; the flight itself still completes and reparents the
  // key.
  EXPECT_EQ(scene.ParentName("spr_key"), "sub_slot");
}

TEST_F(TransporterTest, InactiveFlyerStandsStill) {
  transporter.FlyToHolder("itm_slot", "obj_bar", false);
  scene.SetNum("itm_slot", Num::active, 0);
  // 100 ticks are 1.67 s, more than the longest flight, so it is inactivity that holds the object.
  // The flight is paused, not cancelled, and finishes after reactivation.
  Tick(100);
  EXPECT_TRUE(transporter.IsFlying("itm_slot"));
  EXPECT_DOUBLE_EQ(scene.GetNum("itm_slot", Num::pos_x), 0);
  scene.SetNum("itm_slot", Num::active, 1);
  Tick(100);
  EXPECT_FALSE(transporter.IsFlying("itm_slot"));
}

}  // namespace
}  // namespace platform
