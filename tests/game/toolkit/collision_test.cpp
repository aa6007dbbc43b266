/*
 * Checks the plane geometry helpers: crossings of lines, polygons and circles, and the foot of a
 * perpendicular. The inputs are plain numbers and an empty optional means no hit, so no clock or
 * scene objects are involved. Tables of named cases pass their name into the failure message,
 * which tells the cases of one loop apart.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Vec2;
using testing_support::ToolkitWorld;

class LdImplCollision : public ::testing::Test {
 protected:
  ToolkitWorld w;
  game::LdCollision& c() { return w.ld().Collision; }
};

void ExpectPoint(const std::optional<Vec2>& p, double x, double y, const char* what) {
  // The ASSERT leaves just this helper when there is no point, which keeps the reads below from
  // touching an empty optional; the calling test goes on.
  ASSERT_TRUE(p.has_value()) << what;
  EXPECT_NEAR(p->x, x, 1e-3) << what;
  EXPECT_NEAR(p->y, y, 1e-3) << what;
}

TEST_F(LdImplCollision, LineWithLineTable) {
  struct Case {
    const char* what;
    double s[8];
    // True accepts a hit only within both segments; false treats them as endless lines. The pair y
    // = x and y = 2 - x meets at (1, 1), but the second segment starts at x = 2, so only the
    // endless form finds it.
    bool in_line;
    std::optional<Vec2> hit;
  };
  // Vertical lines have no finite slope, so they appear in either position, as a pair, and tilted
  // by 0.0005. The tilted one is at x = 5.0001 where y is 2, within the 1e-3 that ExpectPoint
  // allows. Overlapping segments share many points and give no hit.
  const std::vector<Case> cases = {
      {"cross", {0, 0, 10, 10, 0, 10, 10, 0}, false, Vec2{5, 5}},
      {"cross in line", {0, 0, 10, 10, 0, 10, 10, 0}, true, Vec2{5, 5}},
      {"lines meet", {0, 0, 1, 1, 2, 0, 3, -1}, false, Vec2{1, 1}},
      {"segments apart", {0, 0, 1, 1, 2, 0, 3, -1}, true, std::nullopt},
      {"vertical first", {5, 0, 5, 10, 0, 2, 10, 2}, true, Vec2{5, 2}},
      {"vertical second", {0, 2, 10, 2, 5, 0, 5, 10}, true, Vec2{5, 2}},
      {"nearly vertical", {5, 0, 5.0005, 10, 0, 2, 10, 2}, false, Vec2{5, 2}},
      {"two verticals", {1, 0, 1, 10, 2, 0, 2, 10}, false, std::nullopt},
      {"parallel", {0, 0, 10, 10, 0, 5, 10, 15}, false, std::nullopt},
      {"parallel in line", {0, 0, 10, 10, 0, 5, 10, 15}, true, std::nullopt},
      {"overlapping", {0, 0, 10, 10, 5, 5, 15, 15}, true, std::nullopt},
      {"touch at end", {0, 0, 5, 5, 5, 5, 10, 0}, true, Vec2{5, 5}},
      {"off one segment", {0, 0, 10, 10, 0, 30, 3, 27}, true, std::nullopt},
  };
  for (const Case& k : cases) {
    const auto& s = k.s;
    const auto r =
        c().LineWithLine({{s[0], s[1]}, {s[2], s[3]}}, {{s[4], s[5]}, {s[6], s[7]}}, k.in_line);
    if (k.hit)
      ExpectPoint(r, k.hit->x, k.hit->y, k.what);
    else
      EXPECT_FALSE(r.has_value()) << k.what;
  }
}

TEST_F(LdImplCollision, LineWithPolygonFirstOrNearest) {
  // The edge order is top, right, bottom, left, and the search without "nearest" returns the first
  // edge hit in that order.
  const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // Crosses the top edge (x = 5 at y = 0) first in edge order, the left edge
  // nearer its start.
  const std::vector<Vec2> across = {{-5, 5}, {15, -5}};
  // The line is y = 2.5 - x / 2: it meets the left edge at (0, 2.5) and the top edge at (5, 0).
  ExpectPoint(c().LineWithPolygon(across, square, false), 5, 0, "first edge");
  ExpectPoint(c().LineWithPolygon(across, square, true), 0, 2.5, "nearest");
  const std::vector<Vec2> through = {{-5, 5}, {15, 5}};
  ExpectPoint(c().LineWithPolygon(through, square, false), 10, 5, "right edge first");
  ExpectPoint(c().LineWithPolygon(through, square, true), 0, 5, "left edge nearest");
  // Extended, this line would run through two corners; as a segment it stays inside and touches no
  // edge.
  const std::vector<Vec2> inside = {{2, 2}, {8, 8}};
  EXPECT_FALSE(c().LineWithPolygon(inside, square, true).has_value());
  EXPECT_FALSE(c().LineWithPolygon(std::vector<Vec2>{}, square, false).has_value());
}

TEST_F(LdImplCollision, NormalFootOnOrOffTheSegment) {
  const game::Segment line{{0, 0}, {10, 0}};
  ExpectPoint(c().NormalFromDotToLine({5, 5}, line, true), 5, 0, "on");
  EXPECT_FALSE(c().NormalFromDotToLine({20, 5}, line, true).has_value());
  // With the last argument false the foot may lie beyond the segment's end, here at x = 20 on a
  // segment that stops at 10.
  ExpectPoint(c().NormalFromDotToLine({20, 5}, line, false), 20, 0, "line");
}

TEST_F(LdImplCollision, LineWithCircleTable) {
  // The line y = x + 6 meets the circle of radius 10 where x * x + 6 * x - 32 = 0, so x = -3 ±
  // 6.403124. That gives the points (a, b) and (-b, -a).
  constexpr double a = 3.403124, b = 9.403124;
  struct Case {
    const char* what;
    double seg[4];
    // Chooses the order of the two points by distance from the segment's start: true puts the
    // closer one first, false the farther one, and an empty flag keeps the order of calculation.
    std::optional<bool> flag;
    std::optional<std::vector<Vec2>> points;
  };
  // What counts is whether the foot of the perpendicular from the centre lies on the segment. The
  // one ending at (0, 6) contains the foot (-3, 3) and yields both points, even the one past its
  // end. The one ending at (-3, 2) stops short of its foot (-2.5, 2.5) and yields none.
  const std::vector<Case> cases = {
      {"step order", {-16, -10, 10, 16}, std::nullopt, std::vector<Vec2>{{a, b}, {-b, -a}}},
      {"closer first", {-16, -10, 10, 16}, true, std::vector<Vec2>{{-b, -a}, {a, b}}},
      {"farther first", {-16, -10, 10, 16}, false, std::vector<Vec2>{{a, b}, {-b, -a}}},
      {"ends inside", {-16, -10, 0, 6}, std::nullopt, std::vector<Vec2>{{a, b}, {-b, -a}}},
      {"foot off segment", {-20, -15, -3, 2}, std::nullopt, std::nullopt},
      {"passes by", {-20, 0, 0, 20}, std::nullopt, std::nullopt},
      {"far away", {100, 100, 200, 200}, std::nullopt, std::nullopt},
      {"through centre", {-20, 0, 20, 0}, std::nullopt, std::vector<Vec2>{{-10, 0}, {10, 0}}},
  };
  for (const Case& k : cases) {
    const auto& s = k.seg;
    auto r = c().LineWithCircle({{s[0], s[1]}, {s[2], s[3]}}, {{0, 0}, 10}, k.flag);
    if (!k.points) {
      EXPECT_FALSE(r.has_value()) << k.what;
      continue;
    }
    ASSERT_TRUE(r.has_value()) << k.what;
    ASSERT_EQ(r->size(), 2u) << k.what;
    // The order is not fixed for a line through the centre, so the left point is moved to the
    // front before comparing.
    if (std::string(k.what) == "through centre" && (*r)[0].x > 0) std::swap((*r)[0], (*r)[1]);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR((*r)[i].x, (*k.points)[i].x, 1e-3) << k.what << " " << i;
      EXPECT_NEAR((*r)[i].y, (*k.points)[i].y, 1e-3) << k.what << " " << i;
    }
  }
  // Large coordinates keep their precision relative to the centre.
  const auto far =
      c().LineWithCircle({{99984, 99990}, {100010, 100016}}, {{100000, 100000}, 10}, true);
  ASSERT_TRUE(far.has_value());
  // This is the first circle case moved by 100000 on both axes. The tolerance is close to the
  // limit of b, which is itself rounded to six decimals.
  EXPECT_NEAR((*far)[0].x, 100000 - b, 1e-6);
}

}  // namespace
