/*
 * Tests cutting textured polygons and plain regions by convex regions, and asking whether a point
 * lies in one. Helper squares carry texture coordinates that run from 0 to 1 with position, so a
 * cut can be checked both by its area and by the coordinates at the new corners. Regions may be
 * listed in either winding, and one without area holds nothing.
 */
#include "presenter/clip_polygon.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace presenter {
namespace {

using platform::Vec2;

ClipPolygon Square(double x, double y, double size) {
  return {{{x, y}, {0, 0}},
          {{x + size, y}, {1, 0}},
          {{x + size, y + size}, {1, 1}},
          {{x, y + size}, {0, 1}}};
}

double Area(const ClipPolygon& p) {
  ConvexRegion r;
  for (const ClipVertex& v : p) r.push_back(v.pos);
  // SignedArea2 gives twice the area, with a sign that depends on the winding.
  return std::abs(SignedArea2(r)) / 2.0;
}

TEST(ClipToConvexTest, KeepsThePartInsideEitherWinding) {
  const ConvexRegion clockwise = {{5, 5}, {20, 5}, {20, 20}, {5, 20}};
  ConvexRegion counter = clockwise;
  std::reverse(counter.begin(), counter.end());
  for (const ConvexRegion& region : {clockwise, counter}) {
    const ClipPolygon cut = ClipToConvex(Square(0, 0, 10), region);
    EXPECT_NEAR(Area(cut), 25.0, 1e-9);
    for (const ClipVertex& v : cut) {
      EXPECT_GE(v.pos.x, 5.0 - 1e-9);
      EXPECT_GE(v.pos.y, 5.0 - 1e-9);
    }
  }
}

TEST(ClipToConvexTest, CarriesTextureCoordinatesAlong) {
  // The right half of the square keeps the right half of the texture.
  const ClipPolygon cut = ClipToConvex(Square(0, 0, 10), {{5, -1}, {11, -1}, {11, 11}, {5, 11}});
  ASSERT_EQ(cut.size(), 4u);
  // A corner made by the cut at x = 5 must have u = 0.5.
  for (const ClipVertex& v : cut) EXPECT_NEAR(v.uv.x, v.pos.x / 10.0, 1e-9);
}

TEST(ClipToConvexTest, TurnedRegionCutsCorners) {
  // A diamond inscribed in the square leaves half its area.
  const ClipPolygon cut = ClipToConvex(Square(0, 0, 10), {{5, 0}, {10, 5}, {5, 10}, {0, 5}});
  EXPECT_NEAR(Area(cut), 50.0, 1e-9);
}

TEST(ClipToConvexTest, NothingLeftOrNoRegion) {
  EXPECT_TRUE(ClipToConvex(Square(0, 0, 10), {{20, 20}, {30, 20}, {30, 30}, {20, 30}}).empty());
  EXPECT_TRUE(ClipToConvex(Square(0, 0, 10), {{0, 0}, {10, 0}, {20, 0}}).empty());  // no area
  // An empty region cuts everything away; it does not mean unclipped.
  EXPECT_TRUE(ClipToConvex(Square(0, 0, 10), {}).empty());
}

TEST(IntersectRegionsTest, NestedCropsNarrowDown) {
  const ConvexRegion outer = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const ConvexRegion inner = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
  const ConvexRegion both = IntersectRegions(outer, inner);
  EXPECT_NEAR(std::abs(SignedArea2(both)) / 2.0, 2500.0, 1e-9);
  EXPECT_TRUE(IntersectRegions(outer, {{200, 200}, {300, 200}, {300, 300}}).empty());
}

TEST(RegionContainsTest, InsideInEitherWindingAndNeverInAFlatRegion) {
  const ConvexRegion diamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  const ConvexRegion reversed(diamond.rbegin(), diamond.rend());
  for (const ConvexRegion& r : {diamond, reversed}) {
    EXPECT_TRUE(RegionContains(r, {5, 5}));
    EXPECT_TRUE(RegionContains(r, {5, 0}));   // a corner
    // 1 + 1 is less than 5, so this point lies beyond the edge from (5, 0) to (0, 5).
    EXPECT_FALSE(RegionContains(r, {1, 1}));  // the square's corner, cut off
  }
  // (5, 0) lies on the line these points form, but an edge counts as inside just when the region
  // has area.
  EXPECT_FALSE(RegionContains({{0, 0}, {10, 0}, {20, 0}}, {5, 0}));
  EXPECT_FALSE(RegionContains({}, {0, 0}));
}

}  // namespace
}  // namespace presenter
