// The castle village replayed whole under the expedition: every zone's gate
// goes, the scene's gate is gone and the exit stands open, and nothing of
// the room's story plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;

TEST(CastleVillageFinishedTest, TheRoomReplayedWholeUnderTheExpeditionClosesEveryZone) {
  RoomChapterRig rig{testing_support::CastleVillageSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(testing_support::kVillageIntro);
  const std::vector<std::string> gates = {"gzz_castlevillage_informationboard",
                                          "gzz_castlevillage_performancearea",
                                          "gzz_castlevillage_well4"};
  for (const std::string& gate : gates)
    ASSERT_TRUE(rig.Exists(gate)) << gate << " before the replay";
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(
      rig, {.chapter = "levelext", .room = "rm_castlevillage"}));
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate;
  EXPECT_FALSE(rig.Exists("gho_castlevillage_hovillagehistory"));
  EXPECT_TRUE(rig.Takes("grm_castlevillage_pharmacyhall"));
  // The room's own sounds and music; the chapter's start plays its background track.
  for (const char* sound : {"aud_intro4", "aud_4attack", "aud_4falling", "aud_escapefire",
                            "aud_castlevillage_env", "aud_tension", "aud_danger"})
    EXPECT_EQ(rig.Plays(sound), 0) << sound;
  EXPECT_EQ(rig.Num("rm_castlevillage", platform::Num::color_r), 1.0) << "no darkening";
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

}  // namespace
