// The potion brewed at a real window by a player who only reads the screen:
// what each ingredient needs and adds, the weights' masses and what the
// cauldron holds, then the potion taken, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level3/play/potion_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level3 {
namespace {

class PotionWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kRoom = "rm_rheasroom";
  static constexpr const char* kPotion = "mg_mgpotion";
  static constexpr const char* kPotionWin = "win_mgpotion";
};

TEST_F(PotionWindowTest, APlayerWhoReadsTheScreenBrewsThePotion) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"level3", kPotionWin, kRoom, "gmg_rheasroom_mgpotion", kPotion}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::level3_visits::PlayPotionByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kPotionWin); }, 15.0));
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone("get_materialitypotion"); }, 5.0));
}

}  // namespace
}  // namespace game::level3
