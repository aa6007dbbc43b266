// The symbol ring won at a real window by a player who only reads the
// screen: the names on the symbols, the name written by each place and the
// strokes of the ring and its lines across, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level3/play/symbol_ring_looks.h"
#include "support/scenes/mini_game_rig.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level3 {
namespace {

class SymbolsWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kHall = "rm_plunderershall";
  static constexpr const char* kGame = "mg_mgsymbolsmovement";
  // Its names, as the chapter's own record of the game gives them.
  static inline const testing_support::MiniGameNames kNames =
      testing_support::MiniGameNamesOf(kGame);
  static inline const std::string kWin = kNames.win;
};

TEST_F(SymbolsWindowTest, APlayerWhoReadsTheScreenWinsTheRing) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"level3", kWin, kHall, "gmg_plunderershall_mgsymbolsmovement", kGame}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::level3_visits::SolveSymbolRingByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kWin); }, 3.0));
  EXPECT_TRUE(player->WaitUntil([&] { return Room() == kHall; }, 15.0)) << Room();
}

}  // namespace
}  // namespace game::level3
