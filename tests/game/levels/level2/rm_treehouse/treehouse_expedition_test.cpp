// The tree house under the expedition's replay and in the story: the replay
// loader runs instead of the opening, the sleeping place's completion is
// asked only under "exp", and a won trunk plays no outro there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/treehouse_rig.h"

namespace {

using testing_support::TreeHouseRig;

const std::vector<std::string> kSleepingPlace = {"get_ovenhandle",       "get_stainedglasspart36",
                                                 "get_squirrelfigurine", "get_guardsnose",
                                                 "use_sharpclaw",        "use_woodenpattern"};

class TreeHouseExpeditionTest : public ::testing::TestWithParam<bool> {
 protected:
  bool Exp() const { return GetParam(); }
  void Launch() {
    rig.NewProfile();
    rig.Launch(Exp() ? std::optional<std::string>("exp") : std::nullopt);
    rig.Wait(TreeHouseRig::kEntrance);
  }
  TreeHouseRig rig{{.expedition = GetParam()}};
};

TEST_P(TreeHouseExpeditionTest, TheSleepingPlaceCompletesOnlyUnderTheExpedition) {
  Launch();
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), Exp() ? 1u : 0u);
  EXPECT_EQ(rig.Plays("aud_see_crows"), Exp() ? 0 : 1) << "no opening video under exp";
  rig.Run([&] {
    for (const std::string& e : kSleepingPlace) rig.hubs().cmn.SetEventDone(e);
    rig.hubs().common_impl.GetCollect2(12, {});
    for (const std::string& e : kSleepingPlace) rig.hubs().cmn.CallEventHandler(e, {});
  });
  rig.Wait(1.0);
  EXPECT_EQ(rig.Exists("gzz_treehouse_sleepingplace2"), !Exp());
  EXPECT_FALSE(rig.Exists("spr_treehouse_sleepingplace2_collect2"));
}

TEST_P(TreeHouseExpeditionTest, AWonTrunkPlaysTheOutroOnlyInTheStory) {
  Launch();
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("use_woodspirit");
    rig.hubs().cmn.SetEventDone("win_treetrunk2");
    rig.hubs().cmn.GotoRoom("rm_forest2", {});
  });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_treehouse", {}); });
  rig.Wait(1.5);
  EXPECT_EQ(rig.Plays("aud_outro_voc"), Exp() ? 0 : 1);
  EXPECT_EQ(rig.Switches(), 0);
}

INSTANTIATE_TEST_SUITE_P(StoryAndExpedition, TreeHouseExpeditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exp" : "Story"; });

}  // namespace
