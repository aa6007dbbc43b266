// The rune drops and the saved layouts, without a scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

#include "game/levels/level3/rm_rheasroom/runes_puzzle_state.h"

namespace {

using game::level3::RunesPuzzleModel;
using game::level3::RunesPuzzleState;
using Layout = RunesPuzzleModel::Layout;
using platform::Value;

// A layout has fifteen slots: the first eight are places 1 to 8, the other seven are holders 1 to
// 7, and 0 marks an empty one. Rune 1 starts in holder 2, the tenth slot; dropped on place 1 it
// sends rune 5 back to that tenth slot.
TEST(RunesPuzzleModelTest, ADropTakesThePlaceAndSendsItsRuneWhereTheDroppedOneCameFrom) {
  struct Row {
    const char* what;
    Layout from;
    int rune;
    // No value means that the rune was let go over no place, and the layout must come back
    // unchanged.
    std::optional<int> place;
    Layout after;
  };
  constexpr Layout kStart = RunesPuzzleModel::kStart;
  const std::vector<Row> rows = {
      {"holder 1 onto the empty place 8", kStart, 8, 8,
       {5, 0, 0, 0, 0, 0, 0, 8, 0, 1, 7, 3, 2, 4, 6}},
      {"holder 2 onto the taken place 1", kStart, 1, 1,
       {1, 0, 0, 0, 0, 0, 0, 0, 8, 5, 7, 3, 2, 4, 6}},
      {"place 1 onto place 5", kStart, 5, 5, {0, 0, 0, 0, 5, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}},
      {"over no place", kStart, 3, std::nullopt, kStart},
      {"onto its own place", kStart, 5, 1, kStart},
      // A rune from a low place reaches a higher taken one: the two swap.
      {"place 1 onto the taken place 2", {5, 1, 0, 0, 0, 0, 0, 0, 8, 0, 7, 3, 2, 4, 6}, 5, 2,
       {1, 5, 0, 0, 0, 0, 0, 0, 8, 0, 7, 3, 2, 4, 6}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(RunesPuzzleModel::Dropped(row.from, row.rune, row.place), row.after) << row.what;
}

// The places are looked at in order and the holders do not count. With runes 1 and 2 laid and
// place 3 empty, the answer is 3, though the later places are wrong as well.
TEST(RunesPuzzleModelTest, TheHintNamesTheFirstPlaceWithoutItsRune) {
  EXPECT_EQ(RunesPuzzleModel::FirstWrongPlace(RunesPuzzleModel::kStart), 1);
  EXPECT_EQ(RunesPuzzleModel::FirstWrongPlace({1, 2, 0, 0, 0, 0, 0, 0, 8, 5, 7, 3, 4, 6, 0}), 3);
  EXPECT_EQ(RunesPuzzleModel::FirstWrongPlace(RunesPuzzleModel::kGoal), std::nullopt);
  EXPECT_TRUE(RunesPuzzleModel::IsWin(RunesPuzzleModel::kGoal));
  EXPECT_FALSE(RunesPuzzleModel::IsWin(RunesPuzzleModel::kStart));
}

// A saved layout must have the right length and hold whole numbers from 0 to 8, with each of the
// eight runes exactly once. The fifteen numbers with rune 5 twice fail for that reason alone.
TEST(RunesPuzzleStateTest, OnlyFifteenSlotsWithEachRuneOnceAreTakenFromASave) {
  struct Row {
    Value saved;
    bool taken;
  };
  // Besides wrong numbers the rows try other kinds of value: text, nothing at all and an object.
  // Each must be refused without an exception.
  const std::vector<Row> rows = {
      {Value::array({5, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), true},
      {Value::array({1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}), true},
      {Value::array({5, 5, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},  // twice
      {Value::array({0, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},  // rune 5 gone
      {Value::array({9, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},  // no rune 9
      {Value::array({-5, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},
      {Value::array({5, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},     // too short
      {Value::array({5.5, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},
      {Value::array({"5", 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}), false},
      {Value("50000000817324"), false},
      {Value(), false},
      {Value::object({{"1", 5}}), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(RunesPuzzleState::FromSaved(row.saved).has_value(), row.taken) << row.saved.dump();
  // What is written must be readable again, and come back as the same layout.
  EXPECT_EQ(RunesPuzzleState::FromSaved(RunesPuzzleState::ToSaved(RunesPuzzleModel::kGoal)),
            RunesPuzzleModel::kGoal);
}

}  // namespace
