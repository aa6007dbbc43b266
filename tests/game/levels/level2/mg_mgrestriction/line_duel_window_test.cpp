// The line duel won at a real window by a player who only reads the screen:
// the kind each chip reads, where the cells stand and how far each of the
// player's counter icons has climbed towards its full mark, by SDL mouse
// events.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level2/play/line_duel_by_looking.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level2 {
namespace {

class LineDuelWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kForest = "rm_forest2";
  static constexpr const char* kDuel = "mg_mgrestriction";
  static constexpr const char* kDuelWin = "win_mgrestriction";
  static constexpr const char* kGate = "gmg_forest2_mgrestriction";
  // Theresa's lines are drawn at random: one seed keeps the duel the same.
  static constexpr std::uint64_t kSeed = 20261229;
};

TEST_F(LineDuelWindowTest, APlayerWhoReadsTheScreenOutscoresTheresa) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(WalkIntoSavedGame({"level2", kDuelWin, kForest, kGate, kDuel}));

  p->random().Seed(kSeed);
  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::level2_visits::PlayLineDuelByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kDuelWin); }, 5.0));
}

}  // namespace
}  // namespace game::level2
