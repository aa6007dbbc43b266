#pragma once
// A player's reading of the last frame drawn: the words on it where they
// stand, and the strokes on it (long thin bars) from end to end. Nothing
// here asks the game what it holds; a solver that reads the screen through
// it plays from what a person sees.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "presenter/frame_record.h"
#include "presenter/scene_renderer.h"
#include "presenter/shown_words.h"

namespace testing_support {

struct ScreenStroke {
  platform::Vec2 from;
  platform::Vec2 to;
};

// A four-cornered fill: where its middle lies and how long its sides are.
struct ScreenQuad {
  platform::Vec2 centre;
  double long_side = 0.0;
  double short_side = 0.0;
};

// What counts as a stroke: thinner is a shape's outline, thicker a body.
struct StrokeSize {
  double min_length = 60.0;
  double min_width = 4.0;
  double max_width = 14.0;
};

inline double Distance(platform::Vec2 a, platform::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

inline platform::Vec2 Midway(platform::Vec2 a, platform::Vec2 b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

class ScreenReading {
 public:
  explicit ScreenReading(const presenter::SceneRenderer& scene) : scene_(scene) {}

  std::vector<presenter::ShownWord> Words(presenter::ShownWord::Kind kind) const {
    std::vector<presenter::ShownWord> out;
    for (const presenter::ShownWord& w : scene_.Words())
      if (w.kind == kind) out.push_back(w);
    return out;
  }

  // Each four-cornered fill, as a shape's body reads.
  std::vector<ScreenQuad> Quads() const {
    std::vector<ScreenQuad> out;
    ForEachQuad([&](std::span<const platform::Vec2> q) {
      const double side1 = Distance(q[0], q[1]);
      const double side2 = Distance(q[1], q[2]);
      out.push_back({Midway(q[0], q[2]), std::max(side1, side2), std::min(side1, side2)});
    });
    return out;
  }

  // Each four-cornered fill as long and thin as a stroke, by the middles of
  // its short sides.
  std::vector<ScreenStroke> Strokes(const StrokeSize& size = {}) const {
    std::vector<ScreenStroke> out;
    ForEachQuad([&](std::span<const platform::Vec2> q) {
      const double side1 = Distance(q[0], q[1]);
      const double side2 = Distance(q[1], q[2]);
      const double length = std::max(side1, side2);
      const double width = std::min(side1, side2);
      if (length < size.min_length || width < size.min_width || width > size.max_width) return;
      out.push_back(side1 >= side2 ? ScreenStroke{Midway(q[1], q[2]), Midway(q[3], q[0])}
                                   : ScreenStroke{Midway(q[0], q[1]), Midway(q[2], q[3])});
    });
    return out;
  }

  // The corners of each four-cornered fill the frame drew.
  template <class Visit>
  void ForEachQuad(Visit visit) const {
    const presenter::FrameRecord& record = scene_.Record();
    const std::span<const platform::Vec2> all = record.Corners();
    for (const presenter::RasterCommand& c : record.Commands()) {
      if (c.kind != presenter::RasterCommand::Kind::Fill || c.corners != 4) continue;
      if (c.first_corner + 4 > all.size()) continue;
      visit(all.subspan(c.first_corner, 4));
    }
  }

 private:
  const presenter::SceneRenderer& scene_;
};

}  // namespace testing_support
