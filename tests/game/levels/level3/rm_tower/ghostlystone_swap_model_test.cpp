// The swap game's rules and its saved order, without a scene: one table of
// clicks with the order and selection after each, and which saved orders
// are taken back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "game/levels/level3/rm_tower/ghostlystone_swap_state.h"

namespace {

using game::level3::GhostlyStoneSwapModel;
using game::level3::GhostlyStoneSwapState;
using Order = GhostlyStoneSwapModel::Order;
using Action = GhostlyStoneSwapModel::Action;
using platform::Value;

TEST(GhostlyStoneSwapModelTest, ClicksSelectDeselectAndSwapTwoStones) {
  struct Row {
    std::vector<int> clicks;
    Order order;
    int selected;  // 0: none
    Action last;
  };
  const std::vector<Row> rows = {
      {{3}, GhostlyStoneSwapModel::kStart, 3, Action::On},
      {{3, 3}, GhostlyStoneSwapModel::kStart, 0, Action::Off},
      // Stone 1 stands on 8 and stone 4 on 1: swapped, stone 1 is home.
      {{1, 4}, {1, 3, 6, 8, 4, 7, 5, 2}, 0, Action::Swap},
      {{1, 4, 4}, {1, 3, 6, 8, 4, 7, 5, 2}, 4, Action::On},
      // Home but not all: stones 1 and 2 home, the rest not.
      {{1, 4, 2, 8}, {1, 2, 6, 8, 4, 7, 5, 3}, 0, Action::Swap},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.clicks));
    GhostlyStoneSwapModel model;
    Action last = Action::On;
    for (int id : row.clicks) last = model.ClickStone(id)->action;
    EXPECT_EQ(model.order, row.order);
    EXPECT_EQ(model.selected.value_or(0), row.selected);
    EXPECT_EQ(last, row.last);
    EXPECT_FALSE(model.Solved());
  }
  GhostlyStoneSwapModel model;
  EXPECT_FALSE(model.ClickStone(0).has_value());
  EXPECT_FALSE(model.ClickStone(9).has_value());
  EXPECT_FALSE(model.selected.has_value());
}

TEST(GhostlyStoneSwapModelTest, SevenSwapsSolveTheOneCycleOfTheStart) {
  GhostlyStoneSwapModel model;
  int swaps = 0;
  // Each swap brings the stone standing on the first wrong place home.
  for (int guard = 0; guard < 20 && !model.Solved(); ++guard) {
    int wrong = 0;
    while (model.order[wrong] == wrong + 1) ++wrong;
    int owner = 0;
    while (model.order[owner] != wrong + 1) ++owner;
    model.ClickStone(wrong + 1);
    model.ClickStone(owner + 1);
    ++swaps;
  }
  EXPECT_TRUE(model.Solved());
  EXPECT_EQ(swaps, 7);
}

TEST(GhostlyStoneSwapStateTest, OnlyTheEightPositionsEachOnceAreTakenFromASave) {
  struct Row {
    Value saved;
    bool taken;
  };
  const std::vector<Row> rows = {
      {Value::array({8, 3, 6, 1, 4, 7, 5, 2}), true},
      {Value::array({1, 2, 3, 4, 5, 6, 7, 8}), true},
      {Value::array({1, 1, 3, 4, 5, 6, 7, 8}), false},     // a position twice
      {Value::array({0, 2, 3, 4, 5, 6, 7, 8}), false},     // out of range
      {Value::array({9, 2, 3, 4, 5, 6, 7, 1}), false},     // out of range
      {Value::array({1, 2, 3, 4, 5, 6, 7}), false},        // too short
      {Value::array({1, 2, 3, 4, 5, 6, 7, 8, 8}), false},  // too long
      {Value::array({1.5, 2, 3, 4, 5, 6, 7, 8}), false},   // not whole
      {Value::array({"1", 2, 3, 4, 5, 6, 7, 8}), false},   // not a number
      {Value("12345678"), false},
      {Value(), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(GhostlyStoneSwapState::FromSaved(row.saved).has_value(), row.taken)
        << row.saved.dump();
  const Order order = {2, 1, 3, 4, 5, 6, 8, 7};
  EXPECT_EQ(GhostlyStoneSwapState::FromSaved(GhostlyStoneSwapState::ToSaved(order)), order);
}

}  // namespace
