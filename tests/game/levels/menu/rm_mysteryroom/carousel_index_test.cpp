/*
 * Checks the index arithmetic of a carousel that counts from 1: stepping wraps at both ends, and a
 * saved index that cannot be used falls back to 1 with a trace line.
 */
#include "game/levels/menu/rm_mysteryroom/carousel_index.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "support/platform/log_lines.h"

namespace {

using game::mysteryroom::SavedIndex;
using game::mysteryroom::Step;
using game::mysteryroom::StepIndex;

TEST(MysteryRoomCarousel, StepsWrapAtBothEnds) {
  struct Row {
    int index;
    Step step;
    int length;
    int next;
  };
  // An empty list has no valid index, yet a step in it must still give 1, as it does in a list of
  // one.
  const std::vector<Row> rows = {
      {1, Step::Left, 13, 13}, {13, Step::Right, 13, 1}, {14, Step::Right, 14, 1},
      {1, Step::Right, 14, 2}, {7, Step::Left, 14, 6},   {1, Step::Left, 1, 1},
      {1, Step::Right, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.index << " of " << row.length);
    EXPECT_EQ(StepIndex(row.index, row.step, row.length), row.next);
  }
}

TEST(MysteryRoomCarousel, SavedIndexOutOfRangeOrWrongTypeCountsAsOne) {
  struct Row {
    platform::Value saved;
    int index;
    bool traced;
  };
  // A whole number stored as a float is accepted, so 2.0 gives 2, but 2.5 does not round. 1e300 is
  // far beyond an int and must be refused, not converted.
  const std::vector<Row> rows = {
      {5, 5, false},    {13, 13, false}, {1, 1, false},      {2.0, 2, false},
      {0, 1, true},     {14, 1, true},   {-3, 1, true},      {2.5, 1, true},
      {"3", 1, true},   {true, 1, true}, {nullptr, 1, true}, {platform::Value::array(), 1, true},
      {1e300, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.saved.dump());
    platform::Log log;
    EXPECT_EQ(SavedIndex(row.saved, {.length = 13, .log = log, .what = "mg"}), row.index);
    EXPECT_EQ(test_support::CountLogLines(log, "rm_mysteryroom: saved mg index"),
              row.traced ? 1 : 0);
  }
}

}  // namespace
