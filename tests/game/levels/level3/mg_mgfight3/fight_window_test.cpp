// The fight with the ghost won at a real window by a player who only reads
// the screen: the signs each symbol names and each ring shows, then the
// final strike, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level3/play/fight_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level3 {
namespace {

class FightWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kSquare = "rm_skysquare";
  static constexpr const char* kFight = "mg_mgfight3";
  static constexpr const char* kFightWin = "win_mgfight3";
};

TEST_F(FightWindowTest, APlayerWhoReadsTheScreenBeatsTheGhost) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"level3", kFightWin, kSquare, "gmg_skysquare_mgfight3", kFight}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::level3_visits::FightByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kFightWin); }, 15.0));
}

}  // namespace
}  // namespace game::level3
