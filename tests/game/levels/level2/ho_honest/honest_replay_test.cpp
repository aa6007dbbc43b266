// The nest box replayed through the real mystery room: its exit turns to
// the room, and the bracelet's find ends the run with no dialog and no
// reward, back in the room and counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level2/ho_honest/honest.h"
#include "game/levels/level2/level2_table.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

using platform::Value;

TEST(NestBoxReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_honest"));
  EXPECT_EQ(rig.GatePopup("grm_honest_treehouse"), "mysteryroom");
  for (int n = 1; n <= HoHonest::kObjectCount; ++n) {
    ASSERT_TRUE(rig.Click("spr_honest_obj" + std::to_string(n))) << n;
    rig.Wait(0.1);
  }
  rig.Wait(3.0);
  EXPECT_FALSE(rig.menu().rig().scene().Exists(HoHonest::kBox));
  ASSERT_TRUE(rig.Click(HoHonest::kBracelet));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_honest").done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible),
            0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_hintbracelet"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::level2
