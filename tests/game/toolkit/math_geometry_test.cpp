/*
 * Checks the toolkit's numeric helpers against values worked out by hand: angles, rounding,
 * clamping, circles, weighted random picks and grid positions. All tests share a fixture that
 * builds a fresh ToolkitWorld and reaches the helpers through ld().Math or ld().Quick. Bad input
 * is expected to give an empty or false result, and several checks also look for the log line.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

constexpr double kPi = std::numbers::pi;

class LdImplMath : public ::testing::Test {
 protected:
  ToolkitWorld w;
  game::LdMath& math() { return w.ld().Math; }
};

// Screen y grows downwards, so the point (0, -10) lies above and gives pi/2. A point straight to
// the right gives 2*pi and not 0; the angle 0 is left for a zero length.
TEST_F(LdImplMath, AngGipCountsCounterClockwiseOnScreen) {
  struct Case {
    double x2, y2, ang, len;
  };
  const std::vector<Case> cases = {{10, 0, 2 * kPi, 10},
                                   {0, -10, kPi / 2, 10},
                                   {0, 10, 3 * kPi / 2, 10},
                                   {-10, 0, kPi, 10},
                                   {0, 0, 0, 0}};
  for (const Case& c : cases) {
    const game::AngGipResult r = math().AngGip(0, 0, c.x2, c.y2, std::nullopt);
    EXPECT_NEAR(r.ang, c.ang, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(r.len, c.len, 1e-12);
  }
  EXPECT_DOUBLE_EQ(math().Len(3, 4, {}), 5);
  // With x2 and y2 given, the length is measured between two points: (4-1, 5-1) = (3, 4), hence 5.
  // Without them the first pair is itself the vector.
  EXPECT_DOUBLE_EQ(math().Len(1, 1, {.x2 = 4, .y2 = 5}), 5);
}

TEST_F(LdImplMath, RoundingClampingAndBorders) {
  // Halves go up towards positive infinity: -2.5 + 0.5 = -2, while -2.6 + 0.5 = -2.1 goes down to
  // -3.
  const std::vector<std::pair<double, double>> rounds = {
      {2.5, 3}, {-2.5, -2}, {-2.6, -3}, {2.4, 2}, {7, 7}};
  for (const auto& [x, r] : rounds) EXPECT_EQ(math().Round(x), r) << x;
  // The limits may come in either order.
  EXPECT_EQ(math().Clamp(5, 10, 0), 5);
  EXPECT_EQ(math().Clamp(-1, 10, 0), 0);
  EXPECT_EQ(math().Clamp(11, 0, 10), 10);

  Value swapped = Value::parse("[2, 0]");
  EXPECT_TRUE(math().InBorders(1, swapped));
  // InBorders sorts the caller's array in place, so it needs a modifiable value and the caller
  // sees the change.
  EXPECT_EQ(swapped, Value::parse("[0, 2]"));
  Value bounds = Value::parse("[0, 2]");
  EXPECT_TRUE(math().InBorders(2, bounds));
  EXPECT_FALSE(math().InBorders(3, bounds));
  EXPECT_FALSE(math().InBorders("1", bounds));
  EXPECT_TRUE(w.log().Contains("Error in ld.Math.InBorders; wrong type"));
}

TEST_F(LdImplMath, AngleTablesAndTurns) {
  const auto table = math().RotTable(4);
  ASSERT_TRUE(table);
  // Quarter turns cut to three decimals, not rounded: 3.14159 becomes 3.141.
  EXPECT_EQ(*table, (std::vector<double>{0, 1.57, 3.141, 4.712}));
  // Zero parts is a valid request with an empty table, while a fraction gives no table at all.
  EXPECT_EQ(math().RotTable(0), std::vector<double>{});
  EXPECT_EQ(math().RotTable(2.5), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error in ld.Math.RotTable(n): wrong type of n; 2.5; "));

  EXPECT_NEAR(math().AngNorm(-kPi / 2), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(math().AngNorm(2 * kPi), 0, 1e-12);
  // The angles differ by 5.9, more than pi, so a whole turn is added: 0.1 becomes about 6.383,
  // only 0.383 from 6.0. A gap of 1.0 needs no turn.
  EXPECT_NEAR(math().AngCloser(0.1, 6.0), 0.1 + 2 * kPi, 1e-12);
  EXPECT_NEAR(math().AngCloser(6.0, 0.1), 6.0 - 2 * kPi, 1e-12);
  EXPECT_EQ(math().AngCloser(1.0, 2.0), 1.0);
}

TEST_F(LdImplMath, Circles) {
  const auto centre = math().CircleCentre(0, 0, 3, 4, 6, 0);
  ASSERT_TRUE(centre);
  EXPECT_DOUBLE_EQ(centre->x, 3);
  // The centre (3, 0.875) is 3.125 from each of the three points. Points on one line have no such
  // centre.
  EXPECT_DOUBLE_EQ(centre->y, 0.875);
  EXPECT_FALSE(math().CircleCentre(0, 0, 1, 1, 2, 2));

  const std::vector<game::CirclePoint> points =
      math().OnCircle(platform::Vec2{0, 0}, 10, 4, std::nullopt);
  ASSERT_EQ(points.size(), 4u);
  // The points run towards positive y, which is down on screen, so their angles count downwards
  // from 0.
  const double expected[4][3] = {
      {10, 0, 0}, {0, 10, -kPi / 2}, {-10, 0, -kPi}, {0, -10, -3 * kPi / 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(points[i].y, expected[i][1], 1e-9) << i;
    EXPECT_NEAR(points[i].ang, expected[i][2], 1e-9) << i;
  }
  EXPECT_TRUE(math().OnCircle(platform::Vec2{0, 0}, 10, 0, std::nullopt).empty());
}

TEST_F(LdImplMath, CustomRandomFollowsTheWeights) {
  // Results start at 1, so slot 0 stays unused.
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 3000; ++i)
    ++seen[static_cast<std::size_t>(math().CustomRandom(3, Value::parse("[0, 2]")))];
  // The weights are 0 and 2, and the missing third behaves as 1. So 1 is not drawn, and 2 comes up
  // about twice as often as 3.
  EXPECT_EQ(seen[1], 0);
  EXPECT_NEAR(static_cast<double>(seen[2]) / seen[3], 2.0, 0.25);
  for (int i = 0; i < 50; ++i) {
    const int n = math().CustomRandom(5, nullptr);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 5);
  }
}

TEST_F(LdImplMath, GetPosByGrid) {
  game::LdQuick& quick = w.ld().Quick;
  // Cells count from 1 and the row comes first: y = 100 + (5-1)*30 = 220, x = 1300 + (1-1)*100 =
  // 1300. Without steps and origins they act as 1 and 0.
  EXPECT_EQ(quick.GetPosByGrid(Value::parse("[5, 1]"), Value::parse("[30, 100]"),
                               Value::parse("[100, 1300]")),
            Value::parse(R"({"pos_y": 220, "pos_x": 1300})"));
  EXPECT_EQ(quick.GetPosByGrid(Value::parse("[2, 3]"), nullptr, nullptr),
            Value::parse(R"({"pos_y": 1, "pos_x": 2})"));
  EXPECT_EQ(quick.GetPosByGrid(Value::parse("[1, 2, 3]"), Value::parse("[1, 1]"), nullptr),
            Value::object());
  EXPECT_TRUE(w.log().Contains(
      "Error in Quick.GetPosByGrid; some of the args is less lenght then first; "));
  EXPECT_EQ(quick.GetPosByGrid(5, nullptr, nullptr), Value::object());
  EXPECT_TRUE(w.log().Contains("some of the args is not a table type"));
}

}  // namespace
