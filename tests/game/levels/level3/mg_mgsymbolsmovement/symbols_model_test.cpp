// The symbol ring's rules without the scene: every ordered pair of places
// and the move it makes, the known moves from the start, a three-move
// solution, the selection and the saved arrangement's checks.
#include <map>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_model.h"

namespace game::level3 {
namespace {

using platform::Value;
using Arrangement = SymbolsModel::Arrangement;
using Kind = SymbolClick::Kind;

// Selects the symbol on place a, then clicks the one on place b.
SymbolClick Move(SymbolsModel& m, int a, int b) {
  // Expects nothing to be selected beforehand, or this click would itself end a selection. It only
  // selects and moves nothing, so place b is still read from the same arrangement.
  m.Click(m.SymbolAt(a));
  return m.Click(m.SymbolAt(b));
}

// Each of the 30 pairs gets a fresh model at the start arrangement. The 16 in the table must move
// by the named move; the other 14 must only drop the selection.
TEST(SymbolsModelTest, EveryOrderedPairOfPlacesMakesItsMoveOrNone) {
  const std::map<std::pair<int, int>, std::string_view> joined = {
      {{2, 5}, "MoveElemDownRL"},  {{5, 2}, "MoveElemUpLR"},    {{6, 3}, "MoveElemDownLR"},
      {{3, 6}, "MoveElemUpRL"},    {{1, 2}, "MoveElemCircleR"}, {{2, 3}, "MoveElemCircleR"},
      {{3, 4}, "MoveElemCircleR"}, {{4, 5}, "MoveElemCircleR"}, {{5, 6}, "MoveElemCircleR"},
      {{6, 1}, "MoveElemCircleR"}, {{2, 1}, "MoveElemCircleL"}, {{3, 2}, "MoveElemCircleL"},
      {{4, 3}, "MoveElemCircleL"}, {{5, 4}, "MoveElemCircleL"}, {{6, 5}, "MoveElemCircleL"},
      {{1, 6}, "MoveElemCircleL"}};
  int pairs = 0;
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b) {
      if (a == b) continue;
      ++pairs;
      SCOPED_TRACE(testing::Message() << a << " -> " << b);
      SymbolsModel m;
      const int selected = m.SymbolAt(a);
      const Arrangement before = m.Places();
      const SymbolClick click = Move(m, a, b);
      EXPECT_EQ(m.Selected(), 0);
      // The highlight names the symbol whose light goes out, whether the second click moved it or
      // merely deselected it.
      EXPECT_EQ(click.highlight, selected);
      const auto it = joined.find({a, b});
      if (it == joined.end()) {
        EXPECT_EQ(click.kind, Kind::Deselected);
        EXPECT_EQ(click.move, nullptr);
        EXPECT_TRUE(click.steps.empty());
        EXPECT_EQ(m.Places(), before);
        continue;
      }
      ASSERT_EQ(click.kind, Kind::Moved);
      EXPECT_EQ(click.move->name, it->second);
      // The selected symbol lands on b; a chord moves four, a ring step six.
      EXPECT_EQ(m.SymbolAt(b), selected);
      EXPECT_EQ(click.steps.size(), it->second.find("Circle") != std::string_view::npos ? 6u : 4u);
      // The arrangement is already updated when Click returns, so each step's target place must
      // hold its symbol; the steps only tell how it got there.
      for (const SymbolStep& s : click.steps) EXPECT_EQ(m.SymbolAt(s.to), s.symbol);
    }
  EXPECT_EQ(pairs, 30);
}

TEST(SymbolsModelTest, TheMovesFromTheStartAndAThreeMoveSolution) {
  {
    SymbolsModel m;
    Move(m, 1, 2);
    // The start is {1, 4, 2, 3, 5, 6}. A step to the right sends each symbol one place on, and
    // symbol 6 wraps from place 6 to place 1.
    EXPECT_EQ(m.Places(), (Arrangement{6, 1, 4, 2, 3, 5}));
  }
  {
    SymbolsModel m;
    Move(m, 2, 5);
    // Symbol 4 crosses from place 2 to place 5, and those on 5, 4 and 3 each step back one to fill
    // the gap; places 1 and 6 keep theirs.
    EXPECT_EQ(m.Places(), (Arrangement{1, 2, 3, 5, 4, 6}));
  }
  SymbolsModel m;
  EXPECT_EQ(m.Places(), SymbolsModel::kStart);
  // The orders run {1, 4, 3, 5, 6, 2}, then {1, 6, 4, 3, 5, 2}, then the goal {6, 4, 3, 5, 2, 1}.
  Move(m, 3, 6);
  EXPECT_FALSE(m.IsWin());
  Move(m, 5, 2);
  EXPECT_FALSE(m.IsWin());
  Move(m, 2, 1);
  EXPECT_TRUE(m.IsWin());
  EXPECT_EQ(m.Places(), SymbolsModel::kGoal);
}

TEST(SymbolsModelTest, TheSelectedSymbolAgainDeselectsAndResetClearsTheSelection) {
  SymbolsModel m;
  EXPECT_EQ(m.Click(4).kind, Kind::Selected);
  EXPECT_EQ(m.Selected(), 4);
  const SymbolClick again = m.Click(4);
  EXPECT_EQ(again.kind, Kind::Deselected);
  EXPECT_EQ(again.highlight, 4);
  EXPECT_EQ(m.Places(), SymbolsModel::kStart);
  EXPECT_EQ(m.Click(9).kind, Kind::Nothing);
  Move(m, 1, 2);
  // The move has ended its selection, so this click selects symbol 2, and Reset has both a changed
  // order and a selection to clear.
  m.Click(2);
  m.Reset();
  EXPECT_EQ(m.Selected(), 0);
  EXPECT_EQ(m.Places(), SymbolsModel::kStart);
}

TEST(SymbolsModelTest, TheArrangementRoundTripsAndDamagedOnesAreRefused) {
  SymbolsModel m;
  Move(m, 1, 2);
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry["value"], (Value{6, 1, 4, 2, 3, 5}));
  SymbolsModel read;
  // Selected first so that the zero below shows Read dropping it.
  read.Click(3);
  std::string why;
  ASSERT_TRUE(read.Read(entry, why));
  EXPECT_EQ(read.Places(), (Arrangement{6, 1, 4, 2, 3, 5}));
  EXPECT_EQ(read.Selected(), 0);

  // In turn: no key, too few, out of range, a duplicate, a string element, a fraction, and a
  // string in place of the array.
  const Value bad[] = {Value::object(),
                       Value{{"value", {1, 2, 3}}},
                       Value{{"value", {1, 2, 3, 4, 5, 7}}},
                       Value{{"value", {1, 2, 3, 4, 5, 5}}},
                       Value{{"value", {1, 2, 3, 4, 5, "6"}}},
                       Value{{"value", {1, 2, 3, 4, 5, 6.5}}},
                       Value{{"value", "142356"}}};
  for (const Value& v : bad) {
    SCOPED_TRACE(v.dump());
    // Moved off the start first, so that a refused Read that cleared or half filled the
    // arrangement would show.
    SymbolsModel kept;
    Move(kept, 1, 2);
    std::string reason;
    EXPECT_FALSE(kept.Read(v, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(kept.Places(), (Arrangement{6, 1, 4, 2, 3, 5}));
  }
}

}  // namespace
}  // namespace game::level3
