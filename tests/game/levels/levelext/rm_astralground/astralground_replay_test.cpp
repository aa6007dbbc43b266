// Replay equals play: the astral ground played to a point by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before. Two points:
// the latch opened and closed again with one throne's spirit laid, and the
// ghosts raised with the flute taken from them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_astralground/astralground_setup.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::RoomChapterRig;

const std::vector<std::string> kZones = {"zz_pedestal", "zz_magicthrones"};

void LatchClosedAgain(RoomChapterRig& rig) {
  rig.Begin();
  rig.Give({"inv_magicsand"});
  ASSERT_TRUE(rig.Click("obj_astralground_loc_voice", 6.0));
  // The sandclock lies in the room itself, clear of the HUD's map button.
  ASSERT_TRUE(rig.Click("spr_astralground_sandclock", 1.5));
  rig.OpenZone("pedestal");
  ASSERT_TRUE(rig.Drop("inv_sandclock", "obj_pedestal_use_sandclock", 4.0));
  ASSERT_TRUE(rig.Drop("inv_magicsand", "obj_pedestal_use_magicsand", 5.0));
  ASSERT_TRUE(rig.Click("spr_pedestal_keepersspirit", 3.0));
  ASSERT_TRUE(rig.Has("inv_keepersspirit"));
  rig.CloseZone();
}

void LatchClosedAgainAndOneSpiritLaid(RoomChapterRig& rig) {
  LatchClosedAgain(rig);
  rig.Give({"inv_rulersspirit"});
  rig.OpenZone("magicthrones");
  ASSERT_TRUE(rig.Click("spr_magicthrones_weaponwinding", 1.5));
  ASSERT_TRUE(rig.Drop("inv_rulersspirit", "obj_magicthrones_use_rulersspirit", 4.0));
  ASSERT_TRUE(rig.IsDone("use_rulersspirit"));
  rig.CloseZone();
}

void GhostsRaisedAndTheFluteTaken(RoomChapterRig& rig) {
  LatchClosedAgain(rig);
  rig.Give({"inv_rulersspirit"});
  rig.OpenZone("magicthrones");
  ASSERT_TRUE(rig.Drop("inv_keepersspirit", "obj_magicthrones_use_keepersspirit", 4.0));
  ASSERT_TRUE(rig.Drop("inv_rulersspirit", "obj_magicthrones_use_rulersspirit", 5.0));
  ASSERT_TRUE(rig.IsDone("get_weaponwinding"));
  ASSERT_TRUE(rig.Click("spr_magicthrones_flute4", 1.5));
  ASSERT_TRUE(rig.IsDone("get_flute4"));
  rig.CloseZone();
}

class AstralgroundReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(AstralgroundReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::AstralgroundSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(rig, GetParam(), kZones);
}

INSTANTIATE_TEST_SUITE_P(
    TwoSavedPoints, AstralgroundReplayTest,
    ::testing::Values(testing_support::ReplayPoint{"LatchClosedAgainAndOneSpiritLaid",
                                                   LatchClosedAgainAndOneSpiritLaid},
                      testing_support::ReplayPoint{"GhostsRaisedAndTheFluteTaken",
                                                   GhostsRaisedAndTheFluteTaken}),
    testing_support::ReplayPointName);

}  // namespace
