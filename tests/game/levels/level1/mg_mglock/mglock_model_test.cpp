// The two-ring lock's rules and saved form, without a scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level1/mg_mglock/mglock_model.h"

namespace game::level1 {
namespace {

using platform::Value;

// Checks the lock model by calling it directly: turns carry eight pieces round eight lines, pieces
// are placed, and the result is written to JSON and read back. A piece may go in when the turns
// have brought it to the line of its own number, which this helper collects in ascending order for
// the model's current stage. The line follows from the start line and the turn count, wrapping
// from 8 to 1. The saved form is tested both ways: a sound record restores the placed pieces but
// not the turns, and a damaged one must leave the model as it was.
std::vector<int> OnOwnLine(const MglockModel& m) {
  std::vector<int> out;
  for (int j = 1; j <= 8; ++j)
    if (m.OnOwnLine(j)) out.push_back(j);
  return out;
}

TEST(MglockModelTest, PiecesReachTheirOwnLineAtTheTurnCountsOfTheirSet) {
  struct Case {
    int turns;
    std::vector<int> set1, set2;
  };
  const Case cases[] = {{0, {}, {}}, {1, {}, {1}}, {2, {3, 4, 7, 8}, {4, 7}}, {3, {}, {6}},
                        {4, {}, {}}, {5, {}, {3}}, {6, {1, 2, 5, 6}, {2, 5}}, {7, {}, {8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    MglockModel one;
    MglockModel two;
    for (int j = 1; j <= 8; ++j) one.Place(j, 0.0);
    // The copy is taken while set 1 is full, so that two goes on to stage 2 with a finished first
    // set; only then is one cleared for stage 1.
    two = one;
    two.NextStage();
    one.Reset();
    for (int t = 0; t < c.turns; ++t) {
      // The returned angle is dropped and 0.0 passed each time: the lines must follow the number
      // of turns, not the angle.
      one.Turn(0.0);
      two.Turn(0.0);
    }
    EXPECT_EQ(OnOwnLine(one), c.set1);
    EXPECT_EQ(OnOwnLine(two), c.set2);
  }
}

TEST(MglockModelTest, TurnsMoveLinesOnAndTheEighthEndsAtZero) {
  MglockModel m;
  double angle = 0.0;
  for (int t = 1; t <= 7; ++t) {
    angle = m.Turn(angle);
    EXPECT_NEAR(angle, -0.787 * t, 1e-9);
  }
  // Piece 3 started on line 1 and has been carried seven lines on.
  EXPECT_EQ(m.Line(1, 3), 8);
  EXPECT_EQ(m.Spoke(3), 1);
  // Eight steps of 0.787 add up to 6.296, a little more than a full circle, so the eighth turn has
  // to return exactly 0 or the error would grow with each round.
  EXPECT_DOUBLE_EQ(m.Turn(angle), 0.0);
  EXPECT_EQ(m.turn_count(), 0);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(m.Spoke(j), m.Line(1, j));
}

TEST(MglockModelTest, SpokeIsTheLineTheStageBeganWith) {
  MglockModel m;
  for (int t = 0; t < 3; ++t) m.Turn(0.0);
  // Piece 2 started on line 4, now on 7; piece 6 started on 8, now on 3.
  EXPECT_EQ(m.Line(1, 2), 7);
  EXPECT_EQ(m.Spoke(2), 4);
  EXPECT_EQ(m.Line(1, 6), 3);
  EXPECT_EQ(m.Spoke(6), 8);
}

TEST(MglockModelTest, SavedFormKeepsNamesAndIntegers) {
  MglockModel m;
  m.Turn(0.0);
  m.Turn(-0.787);
  m.Place(3, -1.574);
  Value entry = Value::object();
  m.Write(entry);
  // The JSON library compares 1 and 1.0 as equal, so the integer type needs a check of its own.
  EXPECT_TRUE(entry["cur_stage"].is_number_integer());
  EXPECT_EQ(entry["cur_count"], 1);
  EXPECT_EQ(entry["turn_count"], 2);
  ASSERT_TRUE(entry["value"].is_array());
  EXPECT_DOUBLE_EQ(entry["value"][0]["3"].get<double>(), -1.574);
  EXPECT_TRUE(entry["value"][1].empty());

  MglockModel back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why)) << why;
  EXPECT_TRUE(back.Placed(1, 3));
  EXPECT_EQ(back.cur_count(), 1);
  // Turns are not read back: the scene starts with both rings at 0.
  EXPECT_EQ(back.turn_count(), 0);
}

// Builds one saved set, keyed by piece number as text. An empty list gives an empty object, not
// null.
Value Set(std::initializer_list<int> indices) {
  Value set = Value::object();
  for (int j : indices) set[std::to_string(j)] = -0.787;
  return set;
}

TEST(MglockModelTest, DamagedRecordsAreRefused) {
  const Value full = Set({1, 2, 3, 4, 5, 6, 7, 8});
  struct Case {
    const char* what;
    Value entry;
  };
  // Where a record aims at one rule, the others are kept: "key 9" has count 1 for its one piece,
  // and "stage 2 early" has an empty set 2 to match count 0 but only two of the eight pieces in
  // set 1.
  const Case cases[] = {
      {"no keys", Value::object()},
      {"stage 3", {{"cur_stage", 3}, {"cur_count", 0}, {"value", {Set({}), Set({})}}}},
      {"stage as text", {{"cur_stage", "1"}, {"cur_count", 0}, {"value", {Set({}), Set({})}}}},
      {"stage fraction", {{"cur_stage", 1.5}, {"cur_count", 0}, {"value", {Set({}), Set({})}}}},
      {"count 9", {{"cur_stage", 1}, {"cur_count", 9}, {"value", {Set({}), Set({})}}}},
      {"count differs", {{"cur_stage", 1}, {"cur_count", 2}, {"value", {Set({1}), Set({})}}}},
      {"key 9", {{"cur_stage", 1}, {"cur_count", 1}, {"value", {Set({9}), Set({})}}}},
      {"key 0", {{"cur_stage", 1}, {"cur_count", 1}, {"value", {Set({0}), Set({})}}}},
      {"angle as text", {{"cur_stage", 1}, {"cur_count", 1}, {"value", {{{"1", "x"}}, Set({})}}}},
      {"one set", {{"cur_stage", 1}, {"cur_count", 0}, {"value", {Set({})}}}},
      {"value a map", {{"cur_stage", 1}, {"cur_count", 0}, {"value", Set({})}}},
      {"stage 2 early", {{"cur_stage", 2}, {"cur_count", 0}, {"value", {Set({1, 2}), Set({})}}}},
      {"set 2 in stage 1", {{"cur_stage", 1}, {"cur_count", 0}, {"value", {Set({}), Set({1})}}}},
      {"stage 2 full", {{"cur_stage", 2}, {"cur_count", 8}, {"value", {full, full}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MglockModel m;
    // One turn and one piece make the model differ from a fresh one, so a refusal that cleared it
    // would show.
    m.Turn(0.0);
    m.Place(1, 0.0);
    std::string why;
    EXPECT_FALSE(m.Read(c.entry, why));
    EXPECT_FALSE(why.empty());
    // Nothing of a refused record is taken over.
    EXPECT_TRUE(m.Placed(1, 1));
    EXPECT_EQ(m.turn_count(), 1);
  }
}

}  // namespace
}  // namespace game::level1
