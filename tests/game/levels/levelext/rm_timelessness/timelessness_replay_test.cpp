// Replay equals play: the timelessness room played to a point by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before. Two points:
// the debris opened in both stages with its freed things partly taken, and
// the cerberus asleep with the path puzzle brought up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/room/room_reload_compare.h"
#include "timelessness_moves.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TimelessnessSetup;

// Back from the death funnel; the pendant comes from elsewhere.
void DebrisInTwoStages(RoomChapterRig& rig) {
  rig.Begin({"opn_timelessness", "use_otherworldspider", "use_lock4", "win_hodeathfunnel",
             "clk_afterhodeathfunnel"});
  rig.Give({"inv_diamondpendant"});
  rig.OpenZone("portalofdeath");
  ASSERT_TRUE(rig.Click("spr_portalofdeath_pickaxe", 2.0));
  rig.CloseZone();
  rig.OpenZone("debris");
  ASSERT_TRUE(rig.Drop("inv_pickaxe", "obj_debris_use_pickaxe", 4.0));
  ASSERT_TRUE(rig.Drop("inv_diamondpendant", "obj_debris_use_diamondpendant", 4.0));
  ASSERT_TRUE(rig.IsDone("use_diamondpendant"));
  ASSERT_TRUE(rig.Click("spr_debris_magnetizedarrows", 2.0));
  ASSERT_TRUE(rig.IsDone("get_magnetizedarrows"));
  rig.CloseZone();
}

void CerberusAsleepAndPathUp(RoomChapterRig& rig) {
  rig.Begin({"opn_timelessness", "get_pickaxe", "use_pickaxe", "get_overlays", "use_overlays"});
  testing_support::OpenPath(rig);
  ASSERT_TRUE(rig.Click("spr_silverwaterfall_notes4", 2.0));
  rig.CloseZone();
  rig.Give({"inv_flute4", "inv_compass", "inv_dungeonmap"});
  rig.OpenZone("cerberus");
  ASSERT_TRUE(rig.Drop("inv_flute4", "obj_cerberus_use_flute4", 4.0));
  ASSERT_TRUE(rig.Drop("inv_notes4", "obj_cerberus_use_notes4", 1.0));
  rig.Wait(5.0);
  ASSERT_TRUE(rig.IsDone("use_notes4"));
  if (rig.OpenZoneName()) rig.CloseZone();
  testing_support::OpenPath(rig);
  ASSERT_TRUE(rig.Drop("inv_compass", "obj_silverwaterfall_use_compass", 4.0));
  ASSERT_TRUE(rig.Drop("inv_dungeonmap", "obj_silverwaterfall_use_dungeonmap", 4.0));
  ASSERT_TRUE(rig.IsStarted("win_silverwaterfall"));
  rig.CloseZone();
}

class TimelessnessReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(TimelessnessReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{TimelessnessSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(), {"zz_portalofdeath", "zz_cerberus", "zz_silverwaterfall", "zz_debris"});
}

INSTANTIATE_TEST_SUITE_P(TwoSavedPoints, TimelessnessReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"DebrisInTwoStages",
                                                                        DebrisInTwoStages},
                                           testing_support::ReplayPoint{"CerberusAsleepAndPathUp",
                                                                        CerberusAsleepAndPathUp}),
                         testing_support::ReplayPointName);

}  // namespace
