// The gear lock's rules without a scene: presses as one table of button
// sequences and the positions they reach, the reachable states, the angles,
// and which saved states are taken back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <numbers>
#include <string>
#include <vector>

#include "game/levels/level2/rm_pharmacy/gearlock_model.h"

namespace {

using game::level2::GearLockModel;
using State = GearLockModel::State;
using platform::Value;

State Play(const std::string& buttons) {
  State state = GearLockModel::kStart;
  for (char b : buttons) state = GearLockModel::Pressed(state, b - '0');
  return state;
}

TEST(GearLockModelTest, ButtonSequencesReachTheirPositions) {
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

TEST(GearLockModelTest, AQuarterOfAllStatesCanBeReachedAndTheWinNeedsFiveMovesModuloEight) {
  EXPECT_EQ(GearLockModel::ReachableCount(), 128);
  EXPECT_TRUE(GearLockModel::Reachable(GearLockModel::kWin));
  EXPECT_EQ(Play("111112333"), (State{7, 3, 7}));  // nine presses
  // Each press adds one to the sum of the positions.
  EXPECT_FALSE(GearLockModel::Reachable({1, 0, 0}));
  EXPECT_FALSE(GearLockModel::Reachable({7, 7, 6}));
}

TEST(GearLockModelTest, AnglesFollowTheTableOfTurns) {
  const double degrees[] = {0, 54, 99, 144, 189, 234, 279, 324};
  for (int p = 0; p < GearLockModel::kPositions; ++p)
    EXPECT_NEAR(GearLockModel::Angle(p) * 180.0 / std::numbers::pi, degrees[p], 1e-9) << p;
}

TEST(GearLockModelTest, OnlyReachableListsOfThreePositionsAreTakenFromASave) {
  struct Row {
    Value saved;
    bool taken;
  };
  const std::vector<Row> rows = {
      {Value::array({1, 1, 7}), true},
      {Value::array({0, 0, 0}), true},
      {Value::array({7, 3, 7}), true},
      {Value::array({1, 0, 0}), false},     // unreachable
      {Value::array({8, 0, 0}), false},     // out of range
      {Value::array({-1, 1, 1}), false},    // out of range
      {Value::array({1, 1}), false},        // too short
      {Value::array({1, 1, 7, 0}), false},  // too long
      {Value::array({1.5, 1, 7}), false},   // not whole
      {Value::array({"1", 1, 7}), false},   // not a number
      {Value("117"), false},
      {Value(), false},
      {Value::object({{"0", 1}}), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(GearLockModel::FromSaved(row.saved).has_value(), row.taken) << row.saved.dump();
  EXPECT_EQ(GearLockModel::FromSaved(GearLockModel::ToSaved({7, 3, 7})), (State{7, 3, 7}));
}

}  // namespace
