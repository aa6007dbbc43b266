#pragma once
// How the layout sits in a window of another size: scaled to fit whole,
// keeping its aspect ratio, centred between bars. SDL's logical size does
// this for drawing and mouse events; these give the same answer to code that
// needs it in numbers (placing the pointer, tests).
#include "platform/geometry.h"

namespace presenter {

struct LayoutFit {
  double scale = 1.0;
  // Where the layout's top-left corner lands in the window.
  double offset_x = 0.0;
  double offset_y = 0.0;
};

// A degenerate size on either side answers the identity.
LayoutFit FitLayout(int window_w, int window_h, int layout_w, int layout_h);

platform::Vec2 WindowToLayout(const LayoutFit& fit, platform::Vec2 window);
platform::Vec2 LayoutToWindow(const LayoutFit& fit, platform::Vec2 layout);

}  // namespace presenter
