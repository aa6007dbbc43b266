/*
 * Turns the legal text into lines and computes scroll positions as pure functions, with
 * BoundsFor's result feeding the other three.
 */
#include "game/levels/common/port/port_dialog/privacy_scroll.h"

#include <algorithm>

namespace game::privacy_scroll {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A line height of 1000 gives content 1100, bottom_y -570 and container_height 570.
Bounds BoundsFor(double lines_height) {
  const double content = lines_height + kTail;
  return {kVisibleHeight - content, content - kVisibleHeight};
}

// With a short text bottom_y is positive, and the outer min still holds the root at 0.
double Clamp(double y, const Bounds& bounds) { return std::min(std::max(y, bounds.bottom_y), 0.0); }

double Step(double pointer_dy, bool thumb, const Bounds& bounds) {
  return thumb ? -pointer_dy * bounds.container_height / kVisibleHeight : pointer_dy;
}

double ThumbY(double root_y, const Bounds& bounds) {
  // A text that fits has nothing to scroll through.
  if (bounds.bottom_y >= 0) return kThumbTop;
  return (kThumbBottom - kThumbTop) * (root_y / bounds.bottom_y) + kThumbTop;
}

}  // namespace game::privacy_scroll
