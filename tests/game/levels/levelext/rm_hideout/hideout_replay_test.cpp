// Replay equals play: the hideout played to a point by injected input, the
// game closed as its window closes and started again, then the room and
// each zone compared with what the player saw before. Two points: the
// oven opened with the latch and the library opened with its key, and the
// library's book woken by its lock and flask.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::HideoutSetup;
using testing_support::RoomChapterRig;

// Every item the hideout itself holds is picked up where it lies.
void OvenAndLibraryKey(RoomChapterRig& rig) {
  rig.BeginSaved({testing_support::hideout::kOpened});
  rig.OpenZone("mirrorofreturn");
  ASSERT_TRUE(rig.Click("spr_mirrorofreturn_latch4", 2.0));
  rig.CloseZone();
  rig.OpenZone("oven");
  ASSERT_TRUE(rig.Drop("inv_latch4", "obj_oven_use_latch4", 4.0));
  ASSERT_TRUE(rig.IsDone("use_latch4"));
  ASSERT_TRUE(rig.Click("spr_oven_cabinetkey", 2.0));
  ASSERT_TRUE(rig.Click("spr_oven_ipcompassbase", 2.0));
  if (rig.OpenZoneName()) rig.CloseZone();
  rig.OpenZone("chainedlibrary");
  rig.Wait(3.0);
  ASSERT_TRUE(rig.IsDone("see_chainedlibraryeyes"));
  ASSERT_TRUE(rig.Drop("inv_cabinetkey", "obj_chainedlibrary_use_cabinetkey", 4.0));
  ASSERT_TRUE(rig.IsDone("use_cabinetkey"));
  rig.CloseZone();
}

void BookAwake(RoomChapterRig& rig) {
  OvenAndLibraryKey(rig);
  if (::testing::Test::HasFatalFailure()) return;
  rig.OpenZone("chainedlibrary");
  ASSERT_TRUE(rig.Click("spr_chainedlibrary_lock4", 1.0));
  ASSERT_TRUE(rig.Click("spr_chainedlibrary_flaskofwater", 0.2));
  rig.Wait(4.0);
  ASSERT_TRUE(rig.IsDone("see_chainedlibrarybook"));
  rig.CloseZone();
}

class HideoutReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(HideoutReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{HideoutSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(), {"zz_mirrorofreturn", "zz_oven", "zz_chainedlibrary", "zz_creaturecorner"});
}

INSTANTIATE_TEST_SUITE_P(TwoSavedPoints, HideoutReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"OvenAndLibraryKey",
                                                                        OvenAndLibraryKey},
                                           testing_support::ReplayPoint{"BookAwake", BookAwake}),
                         testing_support::ReplayPointName);

}  // namespace
