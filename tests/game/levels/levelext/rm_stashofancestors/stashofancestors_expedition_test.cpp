// The stash of ancestors replayed whole under the expedition: every zone's
// gate goes, the scene's gate takes no input, and nothing of the room's
// story plays: no entrance, no dialogue, no music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::StashOfAncestorsSetup;

// The room is finished by the replay helper and then entered once more, so the checks look at what
// an entry shows when all its steps are done.
TEST(StashOfAncestorsFinishedTest, TheRoomReplayedWholeUnderTheExpeditionClosesEveryZone) {
  RoomChapterRig rig{StashOfAncestorsSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  // Makes sure the expedition's handlers were loaded, and only once. Otherwise the checks below
  // could say nothing about the room under the expedition.
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  const std::vector<std::string> gates = {"gzz_stashofancestors_chest",
                                          "gzz_stashofancestors_summoningground",
                                          "gzz_stashofancestors_ritualvestment"};
  // The gates must be there first, or their absence after the replay would prove nothing.
  for (const std::string& gate : gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(
      rig, {.chapter = "levelext", .room = "rm_stashofancestors", .piece = 20}));
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_stashofancestors", {}); });
  rig.Wait(1.5);
  EXPECT_EQ(rig.CurrentRoom(), "rm_stashofancestors");
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate;
  const platform::Object* scene = rig.scene().Find("gho_stashofancestors_hosearch");
  // Either outcome counts as won: the gate is gone, or it is still there but takes no input. The
  // null test must come first because Find's result is dereferenced after it.
  EXPECT_TRUE(!scene || !scene->Flag(platform::Num::input)) << "the scene is won";
  EXPECT_TRUE(rig.Takes("grm_stashofancestors_armory"));
  // The first four sounds are each expected once in the room's story tests, so a count of 0 here
  // tells the two modes apart.
  for (const char* sound : {"aud_see_animmarauder", "aud_tension2_mus", "aud_tension1_mus",
                            "aud_danger_moment1_mus", "aud_rhea_1_voc"})
    EXPECT_EQ(rig.Plays(sound), 0) << sound;
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

}  // namespace
