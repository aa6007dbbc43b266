// Replay equals play: the armory played to a point by injected input, the
// game closed as its window closes and started again, then the room and
// each zone compared with what the player saw before. Two points: the niche
// open with the crest taken from the ladder, and the chronicle's scroll open with the
// wheel taken and the crystal still on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_armory/armory_setup.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::RoomChapterRig;

const std::vector<std::string> kZones = {"zz_ladder", "zz_storage", "zz_kinchronicle"};

void NicheOpenAndLadderHalfDone(RoomChapterRig& rig) {
  rig.Begin();
  rig.Give({"inv_rheasearring"});
  rig.OpenZone("ladder");
  ASSERT_TRUE(rig.Click("spr_ladder_rheascrest", 1.5));
  rig.CloseZone();
  rig.OpenZone("storage");
  ASSERT_TRUE(rig.Drop("inv_rheasearring", "obj_storage_use_rheasearring", 4.0));
  ASSERT_TRUE(rig.Drop("inv_rheascrest", "obj_storage_use_rheascrest", 4.0));
  ASSERT_TRUE(rig.IsDone("use_rheascrest"));
  ASSERT_TRUE(rig.Click("spr_storage_ancestorsblood", 1.5));
  rig.CloseZone();
}

void ScrollOpenWithTheCrystalOnIt(RoomChapterRig& rig) {
  NicheOpenAndLadderHalfDone(rig);
  rig.OpenZone("storage");
  ASSERT_TRUE(rig.Click("spr_storage_iprheassummoning", 1.5));
  rig.CloseZone();
  if (!rig.Has("inv_scroll4")) rig.Give({"inv_scroll4"});
  rig.Give({"inv_needle"});
  rig.OpenZone("kinchronicle");
  ASSERT_TRUE(rig.Drop("inv_needle", "obj_kinchronicle_use_needle", 6.0));
  ASSERT_TRUE(rig.Drop("inv_scroll4", "obj_kinchronicle_use_scroll4", 6.0));
  ASSERT_TRUE(rig.Drop("inv_ancestorsblood", "obj_kinchronicle_use_ancestorsblood", 6.0));
  ASSERT_TRUE(rig.IsDone("use_ancestorsblood"));
  ASSERT_TRUE(rig.Click("spr_kinchronicle_ladderwheel", 1.5));
  ASSERT_TRUE(rig.Has("inv_ladderwheel"));
  rig.CloseZone();
}

class ArmoryReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(ArmoryReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::ArmorySetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(rig, GetParam(), kZones);
}

INSTANTIATE_TEST_SUITE_P(
    TwoSavedPoints, ArmoryReplayTest,
    ::testing::Values(
        testing_support::ReplayPoint{"NicheOpenAndLadderHalfDone", NicheOpenAndLadderHalfDone},
        testing_support::ReplayPoint{"ScrollOpenWithTheCrystalOnIt", ScrollOpenWithTheCrystalOnIt}),
    testing_support::ReplayPointName);

}  // namespace
