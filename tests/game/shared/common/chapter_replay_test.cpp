#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::ChapterRig;
using testing_support::kFixtureWalkthrough;

// The visible and input flags of every object the walkthrough's handlers touch.
std::map<std::string, std::pair<double, double>> Touched(ChapterRig& rig) {
  std::map<std::string, std::pair<double, double>> state;
  for (const auto& row : kFixtureWalkthrough)
    state[row.object] = {rig.scene().GetNum(row.object, platform::Num::visible, -1.0),
                         rig.scene().GetNum(row.object, platform::Num::input, -1.0)};
  return state;
}

// Enters every place of the chapter, so the handlers waiting for it run.
void VisitEverything(ChapterRig& rig) {
  for (const char* room : {"rm_hall", "rm_study", "ho_desk", "mg_lock", "rm_hall"}) {
    rig.GotoRoom(room);
    rig.Wait(0.6);
  }
  rig.GotoSubRoom("zz_cabinet");
  rig.Wait(0.6);
  rig.GotoSubRoom("zz_drawer");
  rig.Wait(0.6);
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  rig.Wait(0.6);
}

TEST(ChapterReplayTest, HalfTheChapterPlayedIsRebuiltFromProgressAlone) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  rig.Fire("get_key");
  rig.platform().Click("gzz_hall_cabinet");
  rig.Wait(0.6);
  rig.Fire("opn_cabinet");
  rig.Fire("get_letter");
  rig.platform().Click("gzz_cabinet_drawer");
  rig.Wait(0.6);
  rig.Fire("get_coin");
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  rig.Wait(0.6);
  rig.GotoRoom("rm_study");
  rig.Wait(0.6);
  rig.Fire("use_letter");
  rig.GotoRoom("ho_desk");
  rig.Wait(0.6);
  rig.Fire("win_desk");
  rig.GotoRoom("rm_study");  // the move saves the profile
  rig.Wait(0.6);
  VisitEverything(rig);
  const auto played = Touched(rig);
  const std::vector<std::string> inventory = rig.Inventory();
  EXPECT_THAT(inventory, ElementsAre("inv_coin", "inv_ring"));
  EXPECT_EQ(played.at("spr_cabinet_letter").first, 0.0);
  EXPECT_EQ(played.at("spr_hall_vase").first, 1.0);
  // The last move recorded the hall; the study is where the save points.
  rig.GotoRoom("rm_study");
  rig.Wait(0.6);

  rig.Restart();
  rig.Start();
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  // Every instant handler has run at the first entry.
  EXPECT_EQ(rig.Inventory(), inventory);
  rig.Wait(1.0);
  VisitEverything(rig);
  EXPECT_EQ(Touched(rig), played);
  EXPECT_EQ(rig.Inventory(), inventory);
}

}  // namespace
}  // namespace game
