#pragma once
// Intersection tests of the toolkit's Collision namespace: pure arithmetic in
// field coordinates (pixels, y downwards). A failed test gives nothing.
#include <optional>
#include <vector>

#include "game/shared/hubs/ld_types.h"
#include "platform/geometry.h"

namespace game::toolkit {

// The crossing of the two lines; with in_line only a point on both segments.
std::optional<platform::Vec2> LineWithLine(const Segment& first, const Segment& second,
                                           bool in_line);
// A crossing of the segment (two points) with the polygon's closed outline:
// the first edge's in order, or with nearest the one closest to the start.
std::optional<platform::Vec2> LineWithPolygon(const std::vector<platform::Vec2>& line,
                                              const std::vector<platform::Vec2>& polygon,
                                              bool nearest);
// The foot of the perpendicular from the point to the segment's line.
std::optional<platform::Vec2> NormalFromDotToLine(platform::Vec2 dot, const Segment& line,
                                                  bool in_line);
// The two points where the segment's line crosses the circle; with the flag
// true the one closer to the segment's start first, false the farther one.
std::optional<std::vector<platform::Vec2>> LineWithCircle(const Segment& line, const Circle& circle,
                                                          std::optional<bool> closer_first);

}  // namespace game::toolkit
