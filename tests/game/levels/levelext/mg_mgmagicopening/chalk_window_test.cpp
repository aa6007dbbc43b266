// The chalk figure won at a real window by a player who only reads the
// screen: the numbered points walked once round, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/play/chalk_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::levelext {
namespace {

class ChalkWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kHall = "rm_pharmacyhall";
  static constexpr const char* kChalk = "mg_mgmagicopening";
  static constexpr const char* kChalkWin = "win_mgmagicopening";
};

TEST_F(ChalkWindowTest, APlayerWhoReadsTheScreenWalksTheFigureRound) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"levelext", kChalkWin, kHall, "gmg_pharmacyhall_mgmagicopening", kChalk}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::levelext_visits::WalkChalkFigureByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kChalkWin); }, 3.0));
}

}  // namespace
}  // namespace game::levelext
