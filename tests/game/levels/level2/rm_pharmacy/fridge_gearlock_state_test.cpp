// Which saved states of the gear lock are taken back, without a scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "game/levels/level2/rm_pharmacy/fridge_gearlock_state.h"

namespace {

using game::level2::FridgeGearLockState;
using State = FridgeGearLockState::State;
using platform::Value;

TEST(FridgeGearLockStateTest, OnlyReachableListsOfThreePositionsAreTakenFromASave) {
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
    EXPECT_EQ(FridgeGearLockState::FromSaved(row.saved).has_value(), row.taken) << row.saved.dump();
  EXPECT_EQ(FridgeGearLockState::FromSaved(FridgeGearLockState::ToSaved({7, 3, 7})),
            (State{7, 3, 7}));
}

}  // namespace
