// The tower replayed whole under the expedition's "exp": every zone gate
// there before and gone after, the swap game counted solved, no text, no
// cut-scene and no travel, the inventory left as the replay's inert
// inventory calls leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_setup.h"
#include "game/shared/hubs.h"
#include "support/chapter/gathered_texts.h"
#include "support/room/expedition_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TowerSetup;

TEST(TowerExpeditionTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  RoomChapterRig rig{TowerSetup()};
  testing_support::LaunchUnderExpedition(rig);
  EXPECT_FALSE(rig.IsDone("opn_tower")) << "Open does nothing under exp";
  const std::vector<std::string> gates = {"gzz_tower_ghostlystone3", "gzz_tower_mediumsbedding",
                                          "gzz_tower_mediumsblackboard",
                                          "gzz_tower_ghostlystaircase3"};
  std::vector<std::string> texts;
  testing_support::GatherTexts(rig, texts);
  testing_support::MakeTheBarInert(rig);
  const std::vector<std::string> items = rig.Items();
  testing_support::ExpectTheReplayClosesEveryZone(
      rig, {.finished = {.chapter = "level3", .room = "rm_tower", .piece = 17}, .gates = gates});
  EXPECT_EQ(rig.Items(), items);
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(rig.Plays("aud_tower_agathaliesdown"), 0);
  EXPECT_EQ(rig.Plays("aud_armysubjugation"), 0);
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 0);
  EXPECT_EQ(rig.Switches(), 0);
  // The map's third screen and the start items' markers are still to build.
  EXPECT_EQ(rig.LogCount("no object") - rig.LogCount("map: no object") - rig.LogCount("_plus"), 0);
  rig.OpenZone("ghostlystone3");
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "its gate is gone";
}

}  // namespace
