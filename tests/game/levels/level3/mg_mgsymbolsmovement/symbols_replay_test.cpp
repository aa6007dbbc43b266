// The symbol ring replayed through the real mystery room of the menu world,
// solved by its clicks: back in the mystery room, the hall never entered,
// the replay counted once and reset.
#include <gtest/gtest.h>

#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement.h"
#include "support/scenes/replay_rig.h"

namespace game::level3 {
namespace {

constexpr const char* kGame = "mg_mgsymbolsmovement";

void ReplayMove(testing_support::ReplayRig& rig, int a, int b) {
  const auto* game = rig.menu().world().FindAs<Mgsymbolsmovement>(kGame);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(rig.Click(SymbolsView::ClickSprite(game->model().SymbolAt(a))));
  rig.Wait(0.05);
  ASSERT_TRUE(rig.Click(SymbolsView::ClickSprite(game->model().SymbolAt(b))));
  rig.Wait(0.4);
}

TEST(SymbolsReplayTest, ASolvedReplayReturnsToTheMysteryRoomAndCountsOnce) {
  testing_support::ReplayRig rig(Level3Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ReplayMove(rig, 3, 6);
  ReplayMove(rig, 5, 2);
  ReplayMove(rig, 2, 1);
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mgsymbolsmovement").done, 0);
  EXPECT_EQ(rig.Entry("win_mgsymbolsmovement").start, 0);
  EXPECT_EQ(rig.Secret(), 1);

  // A second won replay starts afresh and counts no more.
  ASSERT_TRUE(rig.Play("mg", kGame));
  const auto* game = rig.menu().world().FindAs<Mgsymbolsmovement>(kGame);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->model().Places(), SymbolsModel::kStart);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), 1);
}

}  // namespace
}  // namespace game::level3
