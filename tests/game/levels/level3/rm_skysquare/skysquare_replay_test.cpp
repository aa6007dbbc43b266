// Replay equals play in the sky square: played to a point by injected
// input, closed as the window closes and started again, then the room and
// each zone compared with what the player saw. Two points: the clock
// mended with three of the tree's objects found, and the spirit standing
// with the whip not yet used.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level3/rm_skysquare/skysquare_setup.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::SkySquareSetup;

void ClockMendedThreeFound(RoomChapterRig& rig) {
  rig.BeginSaved({"opn_skysquare", "get_innerring"});
  rig.Give({"inv_innerring"});
  rig.OpenZone("theresa");
  rig.Click("spr_theresa_clockhands3", 1.5);
  rig.CloseZone();
  rig.OpenZone("astronomicalclock");
  rig.Drop("inv_innerring", "obj_astronomicalclock_use_innerring", 3.0);
  rig.Drop("inv_clockhands3", "obj_astronomicalclock_use_clockhands3", 4.0);
  rig.Click("spr_astronomicalclock_stashhandle3", 1.5);
  ASSERT_TRUE(rig.Has("inv_stashhandle3"));
  rig.CloseZone();
  rig.OpenZone("treeoflife3");
  rig.Drop("inv_stashhandle3", "obj_treeoflife3_use_stashhandle3", 3.0);
  for (int k = 1; k <= 3; ++k) rig.Click("spr_treeoflife3_obj" + std::to_string(k), 1.5);
  rig.CloseZone();
}

void SpiritStanding(RoomChapterRig& rig) {
  rig.BeginSaved({"opn_skysquare", "use_diamondring", "use_bottleofoblivion", "dlg_theresa2",
                  "get_emptyamuletofstrength"});
  rig.Give({"inv_emptyamuletofstrength"});
  rig.OpenZone("treeoflife3");
  rig.Drop("inv_emptyamuletofstrength", "obj_treeoflife3_use_emptyamuletofstrength", 5.0);
  ASSERT_TRUE(rig.IsDone("get_agathasstrength3"));
}

class SkySquareReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(SkySquareReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{SkySquareSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(), {"zz_theresa", "zz_astronomicalclock", "zz_treeoflife3"});
}

INSTANTIATE_TEST_SUITE_P(
    TwoSavedPoints, SkySquareReplayTest,
    ::testing::Values(testing_support::ReplayPoint{"ClockMendedThreeFound", ClockMendedThreeFound},
                      testing_support::ReplayPoint{"SpiritStanding", SpiritStanding}),
    testing_support::ReplayPointName);

}  // namespace
