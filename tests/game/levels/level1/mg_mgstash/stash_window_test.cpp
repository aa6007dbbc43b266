// The hex mosaic won at a real window by a player who only reads the
// screen: each tile turned on the wheel until its arrow points up, then laid
// on the cell of its number, by SDL mouse drags.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level1/play/stash_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::level1 {
namespace {

class StashWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kSpirits = "rm_spiritsroom";
  static constexpr const char* kStash = "mg_mgstash";
  static constexpr const char* kStashWin = "win_mgstash";
};

TEST_F(StashWindowTest, APlayerWhoReadsTheScreenSolvesTheMosaic) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoSavedGame({"level1", kStashWin, kSpirits, "gmg_spiritsroom_mgstash", kStash}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::visits::PlayStashByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kStashWin); }, 15.0));
}

}  // namespace
}  // namespace game::level1
