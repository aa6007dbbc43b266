// The sky square replayed whole under the expedition's "exp": every zone
// gate there before and gone after; no text, dialogue, outro, monster
// ambience, whip place or fight gate; the inventory left as the replay's
// inert inventory calls leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_skysquare/skysquare_setup.h"
#include "game/shared/hubs.h"
#include "support/chapter/gathered_texts.h"
#include "support/room/expedition_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::SkySquareSetup;

TEST(SkySquareExpeditionTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  RoomChapterRig rig{SkySquareSetup()};
  testing_support::LaunchUnderExpedition(rig);
  EXPECT_FALSE(rig.IsDone("opn_skysquare"));
  EXPECT_FALSE(rig.Exists("obj_skysquare_use_magicalwhip"));
  EXPECT_FALSE(rig.Exists("gmg_skysquare_mgfight3"));
  const std::vector<std::string> gates = {
      "gzz_skysquare_theresa", "gzz_skysquare_astronomicalclock", "gzz_skysquare_treeoflife3"};
  std::vector<std::string> texts;
  testing_support::GatherTexts(rig, texts);
  testing_support::MakeTheBarInert(rig);
  const std::vector<std::string> items = rig.Items();
  testing_support::ExpectTheReplayClosesEveryZone(
      rig,
      {.finished = {.chapter = "level3", .room = "rm_skysquare", .piece = 18}, .gates = gates});
  EXPECT_EQ(rig.Items(), items);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(rig.Plays("aud_outro"), 0);
  EXPECT_EQ(rig.Plays("aud_monster_env"), 0);
  EXPECT_EQ(rig.Plays("aud_give_us"), 0) << "no dialogue";
  EXPECT_FALSE(rig.Exists("obj_skysquare_use_magicalwhip") &&
               rig.Takes("obj_skysquare_use_magicalwhip"));
  EXPECT_FALSE(rig.Exists("gmg_skysquare_mgfight3") && rig.Takes("gmg_skysquare_mgfight3"));
  // The map's third screen and the start items' markers are still to build.
  EXPECT_EQ(rig.LogCount("no object") - rig.LogCount("map: no object") - rig.LogCount("_plus"), 0);
}

}  // namespace
