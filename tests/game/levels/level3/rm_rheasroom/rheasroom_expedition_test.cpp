// Rhea's room under the expedition: every zone gate there before, gone
// after its rows and its piece are replayed (the boudoir's exp-only check
// too), the potion game's gate without input, and Open playing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"
#include "support/room/expedition_replay.h"

namespace {

using testing_support::RoomChapterRig;

TEST(RheasRoomExpeditionTest, TheRoomReplayedWholeIsFinishedAndOpenPlaysNothing) {
  RoomChapterRig rig{testing_support::RheasRoomSetup()};
  testing_support::LaunchUnderExpedition(rig);
  const std::vector<std::string> gates = {"gzz_rheasroom_boudoir", "gzz_rheasroom_bed3",
                                          "gzz_rheasroom_windowsillofpotions",
                                          "gzz_rheasroom_balcony"};
  testing_support::ExpectTheReplayClosesEveryZone(
      rig,
      {.finished = {.chapter = "level3", .room = "rm_rheasroom", .piece = 14}, .gates = gates});
  EXPECT_FALSE(rig.Takes("gmg_rheasroom_mgpotion"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_rheasroom") << "no way into the potion game";
  EXPECT_FALSE(rig.IsDone("opn_rheasroom"));
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_before_action_mus"), 0);
  // The map's third screen is not the rooms' to draw.
  EXPECT_EQ(rig.LogCount("no object"), rig.LogCount("map: no object"));
}

}  // namespace
