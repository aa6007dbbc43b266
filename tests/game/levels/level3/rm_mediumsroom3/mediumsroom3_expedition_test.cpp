// The medium's room under the expedition: every zone gate there before and
// gone after its rows and piece are replayed (the table's once its eight
// events are done), the blackthorn's gate without input, and Open playing
// nothing: no music, no ghostly army, no crumble, no switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"
#include "support/room/expedition_replay.h"

namespace {

using testing_support::RoomChapterRig;

TEST(MediumsRoomExpeditionTest, TheRoomReplayedWholeIsFinishedAndOpenPlaysNothing) {
  RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
  testing_support::LaunchUnderExpedition(rig);
  EXPECT_FALSE(rig.Takes("gzz_mediumsroom3_blackthorn"));
  const std::vector<std::string> gates = {"gzz_mediumsroom3_mediumstable3",
                                          "gzz_mediumsroom3_fountain3", "gzz_mediumsroom3_mirror3"};
  testing_support::ExpectTheReplayClosesEveryZone(
      rig,
      {.finished = {.chapter = "level3", .room = "rm_mediumsroom3", .piece = 15}, .gates = gates});
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_see_ghostlyarmy"), 0);
  EXPECT_EQ(rig.Plays("aud_blackthorncrumblesdown"), 0);
  EXPECT_FALSE(testing_support::PairsOf(rig).Built());
  // The map's third screen is not the rooms' to draw.
  EXPECT_EQ(rig.LogCount("no object"), rig.LogCount("map: no object"));
}

}  // namespace
