#pragma once
// The arithmetic of the legal-text scroller, apart from the scene: the text's
// lines, how far the content root may move, and where the thumb stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::privacy_scroll {

inline constexpr double kVisibleHeight = 530;
inline constexpr double kTail = 100;  // below the last line
inline constexpr double kThumbTop = 22;
inline constexpr double kThumbBottom = 520;

// The non-empty lines, in order.
std::vector<std::string> SplitLines(std::string_view text);

struct Bounds {
  double bottom_y = 0;          // the root's lowest position
  double container_height = 0;  // the content height less the visible height
};
Bounds BoundsFor(double lines_height);

// The root's next position: held at bottom_y first, then at 0.
double Clamp(double y, const Bounds& bounds);
// The step of a pointer move; a thumb drag moves the text the other way, scaled.
double Step(double pointer_dy, bool thumb, const Bounds& bounds);
double ThumbY(double root_y, const Bounds& bounds);

}  // namespace game::privacy_scroll
