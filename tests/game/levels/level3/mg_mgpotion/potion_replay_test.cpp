// The potion replayed through the real mystery room of the menu world: a
// skipped replay goes back to the mystery room with no prize, counted once.
#include <gtest/gtest.h>

#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/mg_mgpotion/mgpotion.h"
#include "support/scenes/replay_rig.h"

namespace game::level3 {
namespace {

constexpr const char* kGame = "mg_mgpotion";

TEST(PotionReplayTest, AWonReplayGivesNoPrizeAndReturnsToTheMysteryRoomOnce) {
  testing_support::ReplayRig rig(Level3Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ASSERT_TRUE(rig.Click(PotionView::Item(1)));
  rig.Wait(1.3);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(4.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mgpotion").done, 0);
  EXPECT_FALSE(rig.IsDone("get_materialitypotion"));
  EXPECT_FALSE(rig.IsDone("get_connectingrings"));
  EXPECT_EQ(rig.Secret(), 1);

  ASSERT_TRUE(rig.Play("mg", kGame));
  const auto* game = rig.menu().world().FindAs<Mgpotion>(kGame);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->model().State().cauldron[0], 0.0);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(4.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), 1);
}

}  // namespace
}  // namespace game::level3
