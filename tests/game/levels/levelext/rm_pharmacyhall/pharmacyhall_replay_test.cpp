// Replay equals play: the pharmacy hall played to a point by injected
// input, the game closed as its window closes and started again, then the
// room and each zone compared with what the player saw before. Three
// points: the tweezers had with the recipe and the bank clicked, the
// skeleton stand in with one amulet in the niche, and the herbs in the
// cauldron with both amulets in and the niche open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_moves.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::DropOn;
using testing_support::RoomChapterRig;

void TweezersAndTheBankOpened(RoomChapterRig& rig) {
  rig.Begin();
  rig.Click("obj_pharmacyhall_dlg_pharmacist_talk", 1.0);
  rig.Talk(1);
  ASSERT_TRUE(rig.Has("inv_medicaltweezers"));
  rig.OpenZone("coctorium");
  rig.Click("obj_coctorium_clk_recept", 2.0);
  rig.Click("obj_coctorium_clk_bank", 4.0);
  ASSERT_TRUE(rig.IsDone("clk_bank"));
  rig.CloseZone();
}

void StandInAndTheClover(RoomChapterRig& rig) {
  rig.Give({"inv_skeletonstand", "inv_amuletclover"});
  rig.OpenZone("humanmodel");
  DropOn(rig, "inv_skeletonstand", "obj_humanmodel_use_skeletonstand");
  rig.Click("spr_humanmodel_ipspiritsbowl", 2.0);
  DropOn(rig, "inv_amuletclover", "obj_humanmodel_use_amuletclover");
  ASSERT_TRUE(rig.IsDone("use_amuletclover"));
  rig.CloseZone();
}

void StandInAndOneAmulet(RoomChapterRig& rig) {
  rig.Begin();
  StandInAndTheClover(rig);
}

void HerbsInAndTheNicheOpen(RoomChapterRig& rig) {
  rig.Begin({"get_amuletthistle"});
  StandInAndTheClover(rig);
  rig.Give({"inv_livingherbs", "inv_amuletthistle"});
  rig.OpenZone("coctorium");
  rig.Click("obj_coctorium_clk_recept", 2.0);
  rig.Click("obj_coctorium_clk_bank", 4.0);
  DropOn(rig, "inv_livingherbs", "obj_coctorium_use_livingherbs", 5.0);
  ASSERT_TRUE(rig.IsDone("use_livingherbs"));
  rig.CloseZone();
  rig.OpenZone("humanmodel");
  DropOn(rig, "inv_amuletthistle", "obj_humanmodel_use_amuletthistle", 5.0);
  ASSERT_TRUE(rig.IsDone("use_amuletthistle"));
  ASSERT_TRUE(rig.InputFree());
  rig.CloseZone();
}

class PharmacyHallReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(PharmacyHallReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::PharmacyHallSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(), {"zz_coctorium", "zz_humanmodel", "zz_theresasdoor"});
}

INSTANTIATE_TEST_SUITE_P(ThreeSavedPoints, PharmacyHallReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"TweezersAndTheBankOpened",
                                                                        TweezersAndTheBankOpened},
                                           testing_support::ReplayPoint{"StandInAndOneAmulet",
                                                                        StandInAndOneAmulet},
                                           testing_support::ReplayPoint{"HerbsInAndTheNicheOpen",
                                                                        HerbsInAndTheNicheOpen}),
                         testing_support::ReplayPointName);

}  // namespace
