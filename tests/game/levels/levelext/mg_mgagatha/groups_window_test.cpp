// Agatha's point groups won at a real window by a player who only reads the
// screen: the letters on each group's points, on their targets and on its
// buttons, and where the points and targets lie, by SDL mouse events.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/play/groups_looks.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"

namespace game::levelext {
namespace {

class GroupsWindowTest : public testing_support::GameWindowFixture {
 protected:
  static constexpr const char* kSquare = "rm_brokenastralsquare";
  static constexpr const char* kGroups = "mg_mgagatha";
  static constexpr const char* kGroupsWin = "win_mgagatha";
  static constexpr const char* kGate = "gmg_brokenastralsquare_mgagatha";
};

TEST_F(GroupsWindowTest, APlayerWhoReadsTheScreenLaysEveryPointOnItsTargets) {
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(WalkIntoSavedGame({"levelext", kGroupsWin, kSquare, kGate, kGroups}));

  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(testing_support::levelext_visits::PlayGroupsByLooking(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(kGroupsWin); }, 3.0));
}

}  // namespace
}  // namespace game::levelext
