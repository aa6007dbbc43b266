#pragma once
// Where the bot clicks an object, and the probe grid of the clickable-point
// scan, from the object's position, angle and input rectangle.
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace game::bot {

struct ClickTarget {
  platform::Vec2 position;                   // world position
  double angle = 0.0;                        // world angle, radians
  std::optional<platform::Rect> input_rect;  // relative to the position
};

// The rectangle's rotated centre, or the position itself when the object is
// unrotated and its position lies strictly inside the rectangle.
platform::Vec2 ClickPoint(const ClickTarget& target);

// Offsets from the object's own origin, in probe order: the vertical line,
// the horizontal line, then the grid from the middle outwards.
std::vector<platform::Vec2> ProbeOffsets(double width, double height);

}  // namespace game::bot
