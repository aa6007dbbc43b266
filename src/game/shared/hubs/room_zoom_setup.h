#pragma once
// How a room object zooms onto one of its objects, or from it back to its
// resting place (position 0, 0 at scale 1).
#include <functional>

#include "platform/geometry.h"

namespace game {

struct RoomZoomSetup {
  bool zoom_in = false;  // false zooms back out
  std::function<void()> func_end{};
  double scale = 1.1;
  // Moves the target away from the field's centre, where the zoom puts it.
  platform::Vec2 offset{};
  // The whole zoom; the position and the scale each run for half of it.
  double seconds = 1.0;
  bool position_only = false;  // leaves the scale alone
};

}  // namespace game
