// The line duel replayed alone through the real mystery room: the board at
// once, the win returning to the mystery room with no talk and no item,
// counted once, and the next replay from the start board.
#include <gtest/gtest.h>

#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction.h"
#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

using Model = RestrictionModel;
constexpr const char* kGame = "mg_mgrestriction";

TEST(LineDuelReplayTest, AReplayWinReturnsToTheMysteryRoomAloneAndTheNextStartsAfresh) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_EQ(scene.GetNum(Model::root, platform::Num::alp), 1.0);
  EXPECT_EQ(scene.GetNum(RestrictionView::kTheresa, platform::Num::alp), 1.0);
  EXPECT_EQ(rig.menu().rig().Sounds("aud_theresa_appear"), 0);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_FALSE(rig.IsDone("dlg_theresa1"));
  EXPECT_FALSE(rig.IsDone("get_signplate"));
  EXPECT_EQ(rig.Secret(), platform::Value(1));
  EXPECT_EQ(rig.menu().rig().Sounds("aud_give_us"), 0);

  ASSERT_TRUE(rig.Play("mg", kGame));
  const auto* game = rig.menu().world().FindAs<MgRestriction>(kGame);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->model().state, Model::model_get_state_default());
  EXPECT_EQ(scene.GetNum(Model::root, platform::Num::alp), 1.0);
  EXPECT_EQ(scene.GetNum(Model::root, platform::Num::active), 1.0);
}

}  // namespace
}  // namespace game::level2
