// The relief replayed through the real mystery room of the menu world,
// solved by its arrows: back in the mystery room at once, no item given,
// the replay counted once and reset.
#include <gtest/gtest.h>

#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/mg_mgmovement/mgmovement.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

using View = MovementView;

constexpr const char* kGame = "mg_mgmovement";

void ReplayPress(testing_support::ReplayRig& rig, std::string_view arrow, int times = 1) {
  for (int k = 0; k < times; ++k) {
    ASSERT_TRUE(rig.Click(View::Arrow(arrow))) << arrow;
    rig.Wait(0.6);
  }
}

TEST(MovementReplayTest, ASolvedReplayGivesNoItemAndReturnsToTheMysteryRoomOnce) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ReplayPress(rig, "1L");
  ReplayPress(rig, "2R", 2);
  ReplayPress(rig, "3L");
  ReplayPress(rig, "4R", 2);
  rig.Wait(7.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mgmovement").done, 0);
  EXPECT_EQ(rig.Entry("win_mgmovement").start, 0);
  EXPECT_FALSE(rig.IsDone("get_magiccollar"));
  EXPECT_FALSE(rig.IsDone("get_woodenpattern"));
  EXPECT_EQ(rig.Secret(), 1);

  // A second won replay starts afresh and counts no more.
  ASSERT_TRUE(rig.Play("mg", kGame));
  const auto* game = rig.menu().world().FindAs<Mgmovement>(kGame);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->model().State(1), 1);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(7.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), 1);
}

TEST(MovementReplayTest, AReplayLeftMidGameResumesWhereItStood) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ReplayPress(rig, "3R");
  ASSERT_TRUE(rig.Click("grm_mgmovement_crypt2"));
  rig.Wait(2.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  ASSERT_TRUE(rig.Play("mg", kGame));
  EXPECT_EQ(rig.menu().rig().scene().GetNum(View::Element(3, 2), platform::Num::alp), 1.0);
}

}  // namespace
}  // namespace game::level2
