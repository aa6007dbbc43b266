// Replay equals play: the private room played to a point by injected input,
// the game closed as its window closes and started again, then the room and
// each zone compared with what the player saw before. Two points: the box
// opened half-way with the wardrobe's veil lifted, and the scroll taken with
// two of the three runes in under the carpet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "support/room/room_reload_compare.h"

namespace {

using testing_support::RoomChapterRig;

constexpr double kReplayDrop = 3.0;

void BoxHalfOpenAndVeilLifted(RoomChapterRig& rig) {
  rig.Begin();
  rig.Give({"inv_maraudersnote", "inv_veilspell"});
  rig.OpenZone("undercarpet");
  rig.Click("spr_undercarpet_dresserhandle", 2.0);
  ASSERT_TRUE(rig.Has("inv_dresserhandle"));
  rig.CloseZone();
  rig.OpenZone("chestofdrawers");
  rig.Drop("inv_maraudersnote", "obj_chestofdrawers_use_maraudersnote", kReplayDrop);
  rig.Click("obj_chestofdrawers_clk_symbol", 2.0);
  rig.Drop("inv_dresserhandle", "obj_chestofdrawers_use_dresserhandle", kReplayDrop);
  for (int n = 1; n <= 2; ++n) rig.Click("obj_chestofdrawers_clk_box", 2.0);
  ASSERT_TRUE(rig.IsDone("clk_box_2"));
  rig.CloseZone();
  rig.OpenZone("otherworldlywarbrobe");
  rig.Drop("inv_veilspell", "obj_otherworldlywarbrobe_use_veilspell", kReplayDrop);
  rig.Click("spr_otherworldlywarbrobe_bloodhoundsclaw", 2.0);
  ASSERT_TRUE(rig.Has("inv_bloodhoundsclaw"));
  rig.CloseZone();
}

void ScrollTakenAndTwoRunes(RoomChapterRig& rig) {
  rig.Begin({"win_hohappened", "clk_afterhohappened"});
  rig.Give({"inv_amuletfeather", "inv_protectionrune", "inv_maraudersnote"});
  rig.OpenZone("chestofdrawers");
  rig.Drop("inv_maraudersnote", "obj_chestofdrawers_use_maraudersnote", kReplayDrop);
  ASSERT_TRUE(rig.Has("inv_guardrune"));
  rig.CloseZone();
  rig.OpenZone("scrolls");
  rig.Drop("inv_amuletfeather", "obj_scrolls_use_amuletfeather", kReplayDrop);
  rig.Click("obj_scrolls_click", 2.0);
  rig.Click("spr_scrolls_tranquilityrune", 2.0);
  rig.CloseZone();
  ASSERT_TRUE(rig.Has("inv_scroll4"));
  rig.OpenZone("undercarpet");
  rig.Drop("inv_protectionrune", "obj_undercarpet_use_protectionrune", kReplayDrop);
  rig.Drop("inv_guardrune", "obj_undercarpet_use_guardrune", kReplayDrop);
  ASSERT_TRUE(rig.IsDone("use_guardrune"));
  rig.CloseZone();
}

class PrivateRoomReplayTest : public ::testing::TestWithParam<testing_support::ReplayPoint> {};

TEST_P(PrivateRoomReplayTest, AReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{testing_support::PrivateRoomSetup()};
  testing_support::ExpectTheReloadShowsWhatThePointShowed(
      rig, GetParam(),
      {"zz_undercarpet", "zz_chestofdrawers", "zz_otherworldlywarbrobe", "zz_scrolls"});
}

INSTANTIATE_TEST_SUITE_P(TwoSavedPoints, PrivateRoomReplayTest,
                         ::testing::Values(testing_support::ReplayPoint{"BoxHalfOpenAndVeilLifted",
                                                                        BoxHalfOpenAndVeilLifted},
                                           testing_support::ReplayPoint{"ScrollTakenAndTwoRunes",
                                                                        ScrollTakenAndTwoRunes}),
                         testing_support::ReplayPointName);

}  // namespace
