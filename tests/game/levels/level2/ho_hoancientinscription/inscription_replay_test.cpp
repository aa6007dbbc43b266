// The inscription replayed through the real mystery room: its exit turns to
// the room, the fifth board's end finds the guard at once, and the run ends
// with no dialog, no reward and no guard dialogue, counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level2/ho_hoancientinscription/hoancientinscription.h"
#include "game/levels/level2/level2_table.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

using platform::Value;

TEST(InscriptionReplayTest, TheFifthBoardEndsTheRunWithoutTheGuardsWordsOrAReward) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hoancientinscription"));
  EXPECT_EQ(rig.GatePopup("grm_hoancientinscription_villagesquare"), "mysteryroom");
  for (int s = 1; s <= kInscriptionBoards; ++s) {
    for (const std::string& task : StageTasks(s)) {
      ASSERT_TRUE(rig.Click(InscriptionSprite(task))) << task;
      rig.Wait(0.1);
    }
    rig.Wait(4.0);
  }
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_hoancientinscription").done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible),
            0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_pharmacykey"), 0);
  EXPECT_EQ(rig.menu().rig().Sounds("aud_give_us"), 0);
  EXPECT_EQ(rig.menu().rig().Sounds("aud_hit_hammer_ho"), 5);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::level2
