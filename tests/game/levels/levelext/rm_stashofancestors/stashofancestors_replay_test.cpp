// Replay equals play: the stash of ancestors played to a point by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before. Two points:
// the chest opened with its piece still lying there and the lift laid, and
// the king's crown from the chest on the vestment once its code is solved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::RoomChapterRig;

const std::vector<std::string> kZones = {"zz_chest", "zz_summoningground", "zz_ritualvestment"};

void ChestOpenAndTheLiftLaid(RoomChapterRig& rig) {
  rig.BeginSaved({"opn_stashofancestors", "get_gargoylefigurine"});
  rig.Give({"inv_twistedkey", "inv_lift"});
  rig.OpenZone("chest");
  ASSERT_TRUE(rig.Drop("inv_twistedkey", "obj_chest_use_twistedkey", 3.0));
  ASSERT_TRUE(rig.Click("spr_chest_corners", 1.5));
  ASSERT_TRUE(rig.Click("spr_chest_crownofking", 1.5));
  rig.CloseZone();
  rig.OpenZone("summoningground");
  ASSERT_TRUE(rig.Drop("inv_lift", "obj_summoningground_use_lift", 4.0));
  ASSERT_TRUE(rig.IsDone("use_lift"));
  rig.CloseZone();
}

void OneCrownOnTheVestment(RoomChapterRig& rig) {
  rig.BeginSaved({"opn_stashofancestors", "get_gargoylefigurine", "use_lift",
                  "use_gargoylefigurine", "win_summoningground", "use_clothingcode",
                  "win_clothingcode"});
  rig.Give({"inv_twistedkey"});
  rig.OpenZone("chest");
  ASSERT_TRUE(rig.Drop("inv_twistedkey", "obj_chest_use_twistedkey", 3.0));
  ASSERT_TRUE(rig.Click("spr_chest_crownofking", 1.5));
  rig.CloseZone();
  rig.OpenZone("ritualvestment");
  ASSERT_TRUE(rig.Drop("inv_crownofking", "obj_ritualvestment_use_crownofking", 3.0));
  ASSERT_TRUE(rig.IsDone("use_crownofking"));
  rig.CloseZone();
}

class StashOfAncestorsReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(StashOfAncestorsReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::StashOfAncestorsSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(rig, GetParam(), kZones);
}

INSTANTIATE_TEST_SUITE_P(TwoSavedPoints, StashOfAncestorsReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"ChestOpenAndTheLiftLaid",
                                                                        ChestOpenAndTheLiftLaid},
                                           testing_support::ReplayPoint{"OneCrownOnTheVestment",
                                                                        OneCrownOnTheVestment}),
                         testing_support::ReplayPointName);

}  // namespace
