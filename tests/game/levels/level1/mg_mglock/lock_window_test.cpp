// The two-ring lock won at a real window by a player who only reads the
// screen: each piece slid in where it stands in line with its number on the
// inner ring, the ring outside the numbers turned otherwise, by SDL mouse
// events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level1/play/lock_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level1 {
namespace {

class LockWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kHall = "rm_abandonedhall";
  static constexpr const char* kLock = "mg_mglock";
  static constexpr const char* kLockWin = "win_mglock";
};

TEST_F(LockWindowTest, APlayerWhoReadsTheScreenOpensTheLock) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"level1", kLockWin, kHall, "gmg_abandonedhall_mglock", kLock}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::visits::PlayLockByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kLockWin); }, 15.0));
}

}  // namespace
}  // namespace game::level1
