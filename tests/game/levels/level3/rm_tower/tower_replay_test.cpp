// Replay equals play: the tower played to a point by injected input, the
// game closed as its window closes and started again, then the room and
// each zone compared with what the player saw before. Two points: the swap
// game won with one patch of earth clicked, and two staircase parts placed.
#include <gtest/gtest.h>

#include "support/room/room_reload_compare.h"

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_moves.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TowerSetup;

// Every item the tower itself holds is picked up where it lies, in the
// walkthrough's order, so the bar's order is the replay's too.
void SwapWonAndOneEarth(RoomChapterRig& rig) {
  rig.Begin();
  rig.Give({"inv_chalk3", "inv_clotofmagic"});
  rig.OpenZone("ghostlystone3");
  rig.Click("spr_ghostlystone3_scraper3", 1.5);
  rig.CloseZone();
  rig.OpenZone("mediumsbedding");
  rig.Drop("inv_scraper3", "obj_mediumsbedding_use_scraper3", 3.0);
  rig.Drop("inv_clotofmagic", "obj_mediumsbedding_use_clotofmagic", 3.0);
  rig.Click("obj_mediumsbedding_clk_earth1", 2.0);
  ASSERT_TRUE(rig.IsDone("clk_earth1"));
  rig.CloseZone();
  rig.OpenZone("mediumsblackboard");
  rig.Drop("inv_chalk3", "obj_mediumsblackboard_use_chalk3", 3.0);
  for (int sign = 0; sign < 3; ++sign) rig.Click("obj_mediumsblackboard_signs_clk", 4.0);
  rig.Click("spr_mediumsblackboard_schemeofdangers", 1.5);
  ASSERT_TRUE(rig.Has("inv_schemeofdangers"));
  rig.CloseZone();
  rig.OpenZone("ghostlystone3");
  rig.Drop("inv_schemeofdangers", "obj_ghostlystone3_use_schemeofdangers", 3.0);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  ASSERT_TRUE(rig.IsDone("win_ghostlystone3"));
  rig.CloseZone();
}

void TwoStaircaseParts(RoomChapterRig& rig) {
  rig.Begin();
  rig.Reached({"use_signofinfinity", "see_agathaliesdown", "win_hoimmersion"});
  rig.Wait(8.0);
  ASSERT_TRUE(rig.IsDone("see_armysubjugation"));
  rig.Give({"inv_skull"});
  rig.OpenZone("mediumsblackboard");
  rig.Click("spr_mediumsblackboard_ribs", 1.5);
  rig.CloseZone();
  rig.OpenZone("ghostlystaircase3");
  rig.Drop("inv_skull", "obj_ghostlystaircase3_use_skull", 3.0);
  rig.Drop("inv_ribs", "obj_ghostlystaircase3_use_ribs", 3.0);
  ASSERT_TRUE(rig.IsDone("use_ribs"));
  rig.CloseZone();
}

class TowerReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(TowerReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{TowerSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(),
      {"zz_ghostlystone3", "zz_mediumsbedding", "zz_mediumsblackboard", "zz_ghostlystaircase3"});
}

INSTANTIATE_TEST_SUITE_P(
    TwoSavedPoints, TowerReplayTest,
    ::testing::Values(testing_support::ReplayPoint{"SwapWonAndOneEarth", SwapWonAndOneEarth},
                      testing_support::ReplayPoint{"TwoStaircaseParts", TwoStaircaseParts}),
    testing_support::ReplayPointName);

}  // namespace
