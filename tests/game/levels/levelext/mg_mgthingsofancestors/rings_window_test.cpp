// The things of ancestors won at a real window by a player who only reads
// the screen: the mark under each ring and the ring's pointer, by SDL mouse
// events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/play/rings_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::levelext {
namespace {

class RingsWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kArmory = "rm_armory";
  static constexpr const char* kRings = "mg_mgthingsofancestors";
  static constexpr const char* kRingsWin = "win_mgthingsofancestors";
};

TEST_F(RingsWindowTest, APlayerWhoReadsTheScreenTurnsTheRingsHome) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(WalkIntoSavedGame(
      {"levelext", kRingsWin, kArmory, "gmg_armory_mgthingsofancestors", kRings}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::levelext_visits::TurnRingsByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kRingsWin); }, 3.0));
}

}  // namespace
}  // namespace game::levelext
