#pragma once
// Clipping of drawn polygons by crop rectangles. A crop rectangle lives in
// its object's frame, so on screen it may be turned or scaled: the clip
// region is a convex polygon, and what is drawn is cut to it, texture
// coordinates and all.
#include <vector>

#include "platform/geometry.h"

namespace presenter {

struct ClipVertex {
  platform::Vec2 pos;
  platform::Vec2 uv;
};

using ClipPolygon = std::vector<ClipVertex>;
using ConvexRegion = std::vector<platform::Vec2>;

// The part of `subject` inside the convex region (either winding). Empty
// when nothing is left or the region has no area.
ClipPolygon ClipToConvex(const ClipPolygon& subject, const ConvexRegion& region);

// The common part of two convex regions.
ConvexRegion IntersectRegions(const ConvexRegion& a, const ConvexRegion& b);

// Whether the point lies inside the convex region (edges included).
bool RegionContains(const ConvexRegion& region, platform::Vec2 p);

// Twice the signed area: positive when the points turn clockwise on screen.
double SignedArea2(const ConvexRegion& region);

}  // namespace presenter
