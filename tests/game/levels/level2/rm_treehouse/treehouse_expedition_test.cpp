// The tree house under the expedition's replay and in the story: the replay
// loader runs instead of the opening, the sleeping place's completion is
// asked only under "exp", and a won trunk plays no outro there. Replayed
// whole under "exp", the room is finished with every zone closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_treehouse/treehouse_setup.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TreeHouseSetup;

// The six finds and uses of the sleeping place, walked twice below: once to mark them done and
// once to call their handlers.
const std::vector<std::string> kSleepingPlace = {"get_ovenhandle",       "get_stainedglasspart36",
                                                 "get_squirrelfigurine", "get_guardsnose",
                                                 "use_sharpclaw",        "use_woodenpattern"};

class TreeHouseExpeditionTest : public ::testing::TestWithParam<bool> {
 protected:
  bool Exp() const { return GetParam(); }
  // Passing no mode starts the story. Both modes wait out the length of the opening video, though
  // only the story plays it, so the checks start from the same moment.
  void Launch() {
    rig.NewProfile();
    rig.Launch(Exp() ? std::optional<std::string>("exp") : std::nullopt);
    rig.Wait(testing_support::kTreeHouseEntrance);
  }
  RoomChapterRig rig{TreeHouseSetup()};
};

TEST_P(TreeHouseExpeditionTest, TheSleepingPlaceCompletesOnlyUnderTheExpedition) {
  Launch();
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), Exp() ? 1u : 0u);
  EXPECT_EQ(rig.Plays("aud_see_crows"), Exp() ? 0 : 1) << "no opening video under exp";
  // All six events are marked done before the first handler is called, so whichever handler asks
  // for completion finds the full set. Calling each handler right after marking its own event
  // would leave the earlier ones looking at an incomplete set.
  rig.Run([&] {
    for (const std::string& e : kSleepingPlace) rig.hubs().cmn.SetEventDone(e);
    rig.hubs().common_impl.GetCollect2(12, {});
    for (const std::string& e : kSleepingPlace) rig.hubs().cmn.CallEventHandler(e, {});
  });
  rig.Wait(1.0);
  // The same finished events leave the gate standing in the story and remove it under "exp", while
  // the collected piece's sprite is gone in both.
  EXPECT_EQ(rig.Exists("gzz_treehouse_sleepingplace2"), !Exp());
  EXPECT_FALSE(rig.Exists("spr_treehouse_sleepingplace2_collect2"));
}

TEST_P(TreeHouseExpeditionTest, AWonTrunkPlaysTheOutroOnlyInTheStory) {
  Launch();
  // The win is only marked, without its handler, so nothing here starts the outro directly.
  // Leaving for the forest and coming back makes the room's entry decide, from a won trunk whose
  // outro was never seen.
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("use_woodspirit");
    rig.hubs().cmn.SetEventDone("win_treetrunk2");
    rig.hubs().cmn.GotoRoom("rm_forest2", {});
  });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_treehouse", {}); });
  rig.Wait(1.5);
  EXPECT_EQ(rig.Plays("aud_outro_voc"), Exp() ? 0 : 1);
  // In the story the outro has only just started at this point, so no chapter switch is due yet;
  // under "exp" none comes at all.
  EXPECT_EQ(rig.Switches(), 0);
}

TEST(TreeHouseFinishedTest, TheRoomReplayedWholeUnderTheExpeditionClosesEveryZone) {
  RoomChapterRig rig{TreeHouseSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(testing_support::kTreeHouseEntrance);
  const std::vector<std::string> gates = {"gzz_treehouse_stove2", "gzz_treehouse_cells2",
                                          "gzz_treehouse_sleepingplace2",
                                          "gzz_treehouse_treetrunk2"};
  // Without this check the later ones for missing gates could pass on a room that never had them.
  for (const std::string& gate : gates)
    ASSERT_TRUE(rig.Exists(gate)) << gate << " before the replay";
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(rig, {.room = "rm_treehouse", .piece = 12}));
  EXPECT_EQ(rig.CurrentRoom(), "rm_treehouse") << "no way into the nest box";
  // The sleeping place closes here only: its check runs under "exp" alone.
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate;
  // Either outcome counts as won: the nest box's gate is gone from the scene, or it is still there
  // but takes no input.
  const platform::Object* scene = rig.scene().Find("gho_treehouse_honest");
  EXPECT_TRUE(!scene || !scene->Flag(platform::Num::input)) << "the nest box is won";
  EXPECT_EQ(rig.Plays("aud_see_crows"), 0) << "no opening video";
  EXPECT_EQ(rig.Plays("aud_outro_voc"), 0) << "no outro";
  EXPECT_EQ(rig.Switches(), 0);
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

// Bool() runs false and then true, so each test appears once as Story and once as Exp.
INSTANTIATE_TEST_SUITE_P(StoryAndExpedition, TreeHouseExpeditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exp" : "Story"; });

}  // namespace
