#pragma once
// Intersection tests of the toolkit's Collision namespace: pure arithmetic in
// field coordinates (pixels, y downwards). A failed test gives nothing.
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace game::toolkit {

// The crossing of the two lines; with in_line only a point on both segments.
std::optional<platform::Vec2> LineWithLine(double x1, double y1, double x2, double y2, double x3,
                                           double y3, double x4, double y4, bool in_line);
// A crossing of the segment (two points) with the polygon's closed outline:
// the first edge's in order, or with nearest the one closest to the start.
std::optional<platform::Vec2> LineWithPolygon(const std::vector<platform::Vec2>& line,
                                              const std::vector<platform::Vec2>& polygon,
                                              bool nearest);
// The foot of the perpendicular from the point to the segment's line.
std::optional<platform::Vec2> NormalFromDotToLine(double dot_x, double dot_y, double x1, double y1,
                                                  double x2, double y2, bool in_line);
// The two points where the segment's line crosses the circle; with the flag
// true the one closer to (lx1, ly1) first, false the farther one first.
std::optional<std::vector<platform::Vec2>> LineWithCircle(double lx1, double ly1, double lx2,
                                                          double ly2, double cx, double cy,
                                                          double cr,
                                                          std::optional<bool> closer_first);

}  // namespace game::toolkit
