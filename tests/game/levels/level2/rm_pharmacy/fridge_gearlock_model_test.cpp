// The gear lock's rules without a scene: presses as one table of button
// sequences and the positions they reach, the reachable states, the angles.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "game/levels/level2/rm_pharmacy/fridge_gearlock_model.h"

namespace {

using game::level2::FridgeGearLockModel;
using State = FridgeGearLockModel::State;

State Play(const std::string& buttons) {
  State state = FridgeGearLockModel::kStart;
  for (char b : buttons) state = FridgeGearLockModel::Pressed(state, b - '0');
  return state;
}

TEST(FridgeGearLockModelTest, ButtonSequencesReachTheirPositions) {
  struct Row {
    std::string buttons;
    State want;
  };
  const std::vector<Row> rows = {
      {"", {0, 0, 0}},
      {"1", {1, 1, 7}},
      {"2", {7, 1, 1}},
      {"3", {1, 7, 1}},
      {"12", {0, 2, 0}},
      {"21", {0, 2, 0}},  // the moves commute
      {"11111111", {0, 0, 0}},
      {"1111111222333", {7, 7, 7}},  // one of the shortest wins
      {"111111122222223333333", {7, 7, 7}},
      {"4", {0, 0, 0}},  // no such button
  };
  for (const Row& row : rows) EXPECT_EQ(Play(row.buttons), row.want) << row.buttons;
}

TEST(FridgeGearLockModelTest, AQuarterOfAllStatesCanBeReachedAndTheWinNeedsFiveMovesModuloEight) {
  EXPECT_EQ(FridgeGearLockModel::ReachableCount(), 128);
  EXPECT_TRUE(FridgeGearLockModel::Reachable(FridgeGearLockModel::kWin));
  EXPECT_EQ(Play("111112333"), (State{7, 3, 7}));  // nine presses
  // Each press adds one to the sum of the positions.
  EXPECT_FALSE(FridgeGearLockModel::Reachable({1, 0, 0}));
  EXPECT_FALSE(FridgeGearLockModel::Reachable({7, 7, 6}));
}

TEST(FridgeGearLockModelTest, AnglesFollowTheTableOfTurns) {
  const double degrees[] = {0, 54, 99, 144, 189, 234, 279, 324};
  for (int p = 0; p < FridgeGearLockModel::kPositions; ++p)
    EXPECT_NEAR(FridgeGearLockModel::Angle(p) * 180.0 / std::numbers::pi, degrees[p], 1e-9) << p;
}

}  // namespace
