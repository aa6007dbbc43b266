#pragma once
// Directions, distances, circles and grid positions of the toolkit. The
// field has y downwards; AngGip counts angles counter-clockwise as seen on
// screen (0 right, pi/2 up), OnCircle's points follow clockwise.
#include <optional>
#include <vector>

#include "game/shared/hubs/ld_math_options.h"
#include "game/shared/hubs/ld_types.h"
#include "game/toolkit/table_helpers.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game::toolkit {

// The direction from the first point to the second, in (0, 2*pi] (straight
// right gives 2*pi), and the distance; (0, 0) for one point twice.
AngGipResult AngGip(double x1, double y1, double x2, double y2, std::optional<double> length);
double Len(double x1, double y1, const LenOptions& to);
// Absent when the three points lie on one line.
std::optional<platform::Vec2> CircleCentre(double x1, double y1, double x2, double y2, double x3,
                                           double y3);
std::vector<CirclePoint> OnCircle(platform::Vec2 centre, double radius, int count,
                                  std::optional<double> offset);
// {pos_y, pos_x, pos_z} of 1-based (row, column, layer) indices; an empty
// record on an error.
platform::Value GetPosByGrid(const platform::Value& indices, const platform::Value& sizes,
                             const platform::Value& origins, const TraceFn& trace);
// A point given as {x, y} or [x, y] of numbers; absent for anything else.
std::optional<platform::Vec2> PointOf(const platform::Value& v);

}  // namespace game::toolkit
