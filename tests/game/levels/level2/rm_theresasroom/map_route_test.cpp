// The route on the map on the game's assets: the points that take clicks,
// a wrong turn drawn then undone, a route saved and reloaded, skip and
// reset through the HUD's buttons, bad saved routes, and the win that plays
// the way to the forest, whose end leaves the room black with its exit to
// the forest in play until the forest has opened.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levels/level2/rm_theresasroom/map_route.h"
#include "game/levels/level2/rm_theresasroom/theresasroom_moves.h"
#include "game/shared/hubs.h"

namespace {

using game::level2::MapRoute;
using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::TheresasRoomSetup;

constexpr const char* kWin = "win_map2";
constexpr double kStep = 0.6;
constexpr double kVideo = 6.0;

class MapRouteTest : public ::testing::Test {
 protected:
  // In the map zone with the coordinates placed: the route has begun.
  void SetUp() override {
    rig.Enter();
    // As a player holds them: the handle came with the spell, the bolts with
    // the coordinates.
    rig.Give({"inv_ipsecateurshandle", "inv_mapcoordinates", "inv_bolts"});
    rig.OpenZone("map2");
    rig.Drop("inv_mapcoordinates", "obj_map2_use_mapcoordinates", 3.0);
  }
  void Point(int v) { ASSERT_TRUE(rig.Click(MapRoute::Point(v), kStep)) << v; }
  std::set<int> Clickable() {
    std::set<int> out;
    for (int v = 1; v <= MapRoute::kPoints; ++v)
      if (rig.Takes(MapRoute::Point(v))) out.insert(v);
    return out;
  }
  std::set<int> Drawn() {
    std::set<int> out;
    for (int k = 1; k <= 19; ++k)
      if (rig.Alpha(MapRoute::Road(k)) > 0.5) out.insert(k);
    return out;
  }
  Value Saved() { return rig.Entry(kWin).extra.value("state", Value()); }
  bool VideoShown() {
    const platform::Object* o = rig.scene().Find("obj_int_dialog_video_skip");
    return o && rig.scene().EffectivelyVisible(*o);
  }

  RoomChapterRig rig{TheresasRoomSetup()};
};

TEST_F(MapRouteTest, AWrongTurnIsDrawnThenTheRouteStartsOverFromPointOne) {
  EXPECT_TRUE(rig.IsStarted(kWin));
  EXPECT_FALSE(rig.Exists(MapRoute::kTemplate)) << "built from the template";
  EXPECT_EQ(Clickable(), (std::set<int>{2, 4, 5}));
  rig.platform().Click(MapRoute::Point(4));
  rig.Wait(0.35);
  EXPECT_EQ(Drawn(), (std::set<int>{2}));
  rig.Wait(1.0);
  EXPECT_EQ(Drawn(), (std::set<int>{}));
  EXPECT_EQ(Saved(), (Value{1}));
  EXPECT_EQ(rig.Alpha(MapRoute::Light(1)), 1.0);
  EXPECT_EQ(Clickable(), (std::set<int>{2, 4, 5}));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(MapRouteTest, ARouteSavedMidWayComesBackAfterAReload) {
  for (int v : {2, 5, 9}) Point(v);
  EXPECT_EQ(Saved(), (Value{1, 2, 5, 9}));
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("map2");
  EXPECT_EQ(Drawn(), (std::set<int>{1, 5, 13}));
  EXPECT_EQ(rig.Alpha(MapRoute::Light(9)), 1.0);
  EXPECT_EQ(Clickable(), (std::set<int>{6, 8, 10}));
  Point(8);  // a free neighbour off the way
  rig.Wait(0.5);
  EXPECT_EQ(Saved(), (Value{1}));
}

TEST_F(MapRouteTest, ResetAndSkipGoThroughTheHudButtons) {
  Point(2);
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(1.0);
  EXPECT_EQ(Saved(), (Value{1}));
  for (int v : {2, 5}) Point(v);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(Saved(), (Value{1, 2, 5})) << "a win is never saved";
  for (int k : {13, 15, 14, 17}) EXPECT_EQ(rig.Alpha(MapRoute::Road(k)), 1.0) << k;
}

TEST_F(MapRouteTest, TheWinPlaysTheWayToTheForestAndTheRoomWaitsBlackWithItsExit) {
  rig.Did({"get_cordofblinds"});
  for (int v : {2, 5, 9, 6, 7, 10}) Point(v);
  EXPECT_FALSE(rig.IsDone(kWin)) << "half a second after the last road";
  rig.Wait(0.5);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_FALSE(rig.Exists("gzz_theresasroom_map2")) << "the map zone is complete";
  EXPECT_TRUE(VideoShown());
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_totheforest"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
  // Back from the forest before it opened: black, the exit in play.
  rig.GotoRoom("rm_theresasroom");
  rig.Wait(2.0);
  EXPECT_EQ(rig.Num("rm_theresasroom", platform::Num::color_r), 0.0);
  EXPECT_TRUE(rig.Takes("grm_theresasroom_forest2"));
  EXPECT_FALSE(VideoShown());
  rig.Did({"opn_forest2"});
  rig.GotoRoom("rm_pharmacy");
  rig.Wait(2.0);
  rig.GotoRoom("rm_theresasroom");
  rig.Wait(2.0);
  EXPECT_EQ(rig.Num("rm_theresasroom", platform::Num::color_r), 1.0);
  rig.Click("grm_theresasroom_forest2", 2.0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
}

TEST(MapRouteSavedTest, ABadSavedRouteStartsOverFromPointOne) {
  for (const Value& route : {Value{1, 4}, Value{2, 5}, Value{1, 2, 5, 9, 6, 7, 10}, Value{1, "2"},
                             Value{1, 2.5}, Value::object()}) {
    SCOPED_TRACE(route.dump());
    RoomChapterRig rig{TheresasRoomSetup()};
    rig.Enter();
    rig.Run([&] {
      rig.hubs().cmn.SetEventDone("use_mapcoordinates");
      rig.hubs().cmn.SetEventStart(kWin);
      rig.Entry(kWin).extra["state"] = route;
      rig.hubs().common.SaveAll();
    });
    rig.Quit();
    rig.OpenZone("map2");
    EXPECT_EQ(rig.LogCount("it starts over"), 1);
    EXPECT_EQ(rig.Entry(kWin).extra["state"], (Value{1}));
    EXPECT_TRUE(rig.Takes(MapRoute::Point(2)));
    EXPECT_FALSE(rig.Takes(MapRoute::Point(3)));
  }
}

}  // namespace
