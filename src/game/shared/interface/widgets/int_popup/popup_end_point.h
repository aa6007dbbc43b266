#pragma once
// Where the popup bubble settles beside the pointer: above it, or below and
// beside it near the top of the screen, kept inside the visible strip.
#include "platform/geometry.h"

namespace game {

struct PopupSpacing {
  double gap_x = 20;
  double gap_y = 40;
  double pointer_w = 32;
};

// The bubble of w x h grown from `start` on an application `app_width` wide.
platform::Vec2 PopupEndPoint(platform::Vec2 start, double w, double h, double app_width,
                             const PopupSpacing& spacing = {});

}  // namespace game
