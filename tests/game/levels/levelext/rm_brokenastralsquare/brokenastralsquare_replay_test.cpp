// Replay equals play: the broken astral square played to a point by
// injected input, the game closed as its window closes and started again,
// then the room and each zone compared with what the player saw before. Two
// points: half-way, with the dagger's seal cut, the shining bird taken from
// the tree and one pedestal filled; and every portal use made, the note
// waiting to be signed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "support/room/room_reload_compare.h"

namespace square_replay {

using testing_support::RoomChapterRig;

constexpr const char* kReplayRoom = "rm_brokenastralsquare";
const std::vector<std::string> kSquareZones = {"zz_spiritportal", "zz_otherworldlytree"};

void HalfWayThroughTheRoom(RoomChapterRig& rig) {
  rig.BeginSaved(
      {"opn_brokenastralsquare", "get_guidingthread", "get_gatekeeper", "get_otherworldbird"});
  // The hideout's items, which its own handlers would give back after a reload.
  rig.Give({"inv_guidingthread", "inv_otherworldbird"});
  ASSERT_TRUE(rig.Click("spr_brokenastralsquare_astraldagger", 1.5));
  ASSERT_TRUE(rig.Has("inv_astraldagger"));
  rig.OpenZone("spiritportal");
  ASSERT_TRUE(rig.Drop("inv_astraldagger", "obj_spiritportal_use_astraldagger", 4.0));
  ASSERT_TRUE(rig.IsDone("use_astraldagger"));
  ASSERT_TRUE(rig.Click("spr_spiritportal_stick", 1.5));
  ASSERT_TRUE(rig.Drop("inv_guidingthread", "obj_spiritportal_use_guidingthread", 5.0));
  ASSERT_TRUE(rig.IsDone("use_guidingthread"));
  rig.CloseZone();
  rig.OpenZone("otherworldlytree");
  ASSERT_TRUE(rig.Drop("inv_otherworldbird", "obj_otherworldlytree_use_otherworldbird", 4.0));
  ASSERT_TRUE(rig.Click("spr_otherworldlytree_shiningbird", 1.5));
  ASSERT_TRUE(rig.IsDone("get_shiningbird"));
  rig.Wait(3.0);
  rig.CloseZone();
}

void EveryPortalUseMade(RoomChapterRig& rig) {
  HalfWayThroughTheRoom(rig);
  rig.Give({"inv_gatekeeper"});
  rig.OpenZone("spiritportal");
  ASSERT_TRUE(rig.Drop("inv_gatekeeper", "obj_spiritportal_use_gatekeeper", 5.0));
  ASSERT_TRUE(rig.Drop("inv_shiningbird", "obj_spiritportal_use_shiningbird", 5.0));
  ASSERT_TRUE(rig.IsDone("use_shiningbird"));
  ASSERT_TRUE(rig.Takes("obj_spiritportal_clk_note"));
  rig.CloseZone();
}

class BrokenAstralSquareReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {
};

TEST_P(BrokenAstralSquareReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::BrokenAstralSquareSetup()};
  GetParam().play(rig);
  if (HasFatalFailure()) return;
  const std::string portal =
      rig.scene().GetParam("anm_brokenastralsquare_spiritportal", "anim_tag");
  testing_support::ExpectTheReloadShowsWhatPlayShowed(rig,
                                                      {.room = kReplayRoom, .zones = kSquareZones});
  EXPECT_EQ(rig.scene().GetParam("anm_brokenastralsquare_spiritportal", "anim_tag"), portal)
      << "the portal as play left it";
}

INSTANTIATE_TEST_SUITE_P(
    TwoSavedPoints, BrokenAstralSquareReplayTest,
    ::testing::Values(testing_support::ReplayPoint{"HalfWayThroughTheRoom", HalfWayThroughTheRoom},
                      testing_support::ReplayPoint{"EveryPortalUseMade", EveryPortalUseMade}),
    testing_support::ReplayPointName);

}  // namespace square_replay
