/*
 * Finds the one scale and the offsets that centre a layout in a window, and converts points both
 * ways with them.
 */
#include "presenter/letterbox.h"

#include <algorithm>

namespace presenter {

LayoutFit FitLayout(int window_w, int window_h, int layout_w, int layout_h) {
  if (window_w <= 0 || window_h <= 0 || layout_w <= 0 || layout_h <= 0) return {};
  const double sx = static_cast<double>(window_w) / layout_w;
  const double sy = static_cast<double>(window_h) / layout_h;
  // The smaller ratio lets both sides fit: 1366 x 768 in a 1366 x 1000 window gives scale 1 and
  // offset_y (1000 - 768) / 2 = 116.
  const double s = std::min(sx, sy);
  return {s, (window_w - layout_w * s) / 2.0, (window_h - layout_h * s) / 2.0};
}

platform::Vec2 WindowToLayout(const LayoutFit& fit, platform::Vec2 window) {
  return {(window.x - fit.offset_x) / fit.scale, (window.y - fit.offset_y) / fit.scale};
}

platform::Vec2 LayoutToWindow(const LayoutFit& fit, platform::Vec2 layout) {
  return {layout.x * fit.scale + fit.offset_x, layout.y * fit.scale + fit.offset_y};
}

}  // namespace presenter
