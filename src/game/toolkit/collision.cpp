/*
 * Builds every test on the crossing of two infinite lines, which is then narrowed to the segments
 * when asked. The polygon test repeats the segment test for each edge, the perpendicular test
 * crosses the line with a long probe through the point, and the circle test starts from the
 * perpendicular's foot and steps half a chord to both sides. Nothing is stored between calls.
 */
#include "game/toolkit/collision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/toolkit/toolkit_geometry.h"

namespace game::toolkit {

namespace {

using platform::Vec2;

constexpr double kPi = std::numbers::pi;
// Lines whose ends differ in x by less than this are treated as vertical, which keeps the slope
// division away from zero.
constexpr double kVertical = 0.001;
// Half the length of the perpendicular probe, so with in_line set a foot farther than this from
// the point is not found.
constexpr double kProbe = 1000.0;
// A computed point on an axis-parallel segment may miss its range by a
// rounding error; that much still counts as on it.
constexpr double kSlack = 1e-9;

bool InRange(double v, double a, double b) {
  return v >= std::min(a, b) - kSlack && v <= std::max(a, b) + kSlack;
}

// Compares bounding boxes strictly, so boxes that merely touch are not separated and go on to the
// exact test.
bool Separated(const Segment& s, const Segment& t) {
  const auto all_above = [](double a, double b, double c, double d) {
    return std::min(a, b) > std::max(c, d);
  };
  return all_above(s.from.x, s.to.x, t.from.x, t.to.x) ||
         all_above(t.from.x, t.to.x, s.from.x, s.to.x) ||
         all_above(s.from.y, s.to.y, t.from.y, t.to.y) ||
         all_above(t.from.y, t.to.y, s.from.y, s.to.y);
}

// Solves y = k*x + b for both lines. For (0,0)-(4,4) and (0,4)-(4,0) the slopes are 1 and -1 and
// the offsets 0 and 4, so x = 4 / 2 = 2 and y = 2. Parallel lines give nothing, even when they
// coincide.
std::optional<Vec2> Crossing(const Segment& s, const Segment& t) {
  const double x1 = s.from.x, y1 = s.from.y, x2 = s.to.x, y2 = s.to.y;
  const double x3 = t.from.x, y3 = t.from.y, x4 = t.to.x, y4 = t.to.y;
  const double d1 = x1 - x2, d2 = x3 - x4;
  const bool v1 = std::abs(d1) < kVertical, v2 = std::abs(d2) < kVertical;
  if (v1 && v2) return std::nullopt;
  if (v1) return Vec2{x1, y3 + (y3 - y4) / d2 * (x1 - x3)};
  if (v2) return Vec2{x3, y1 + (y1 - y2) / d1 * (x3 - x1)};
  const double k1 = (y1 - y2) / d1, k2 = (y3 - y4) / d2;
  if (k1 == k2) return std::nullopt;
  const double b1 = y1 - k1 * x1, b2 = y3 - k2 * x3;
  const double x = (b2 - b1) / (k1 - k2);
  return Vec2{x, k2 * x + b2};
}

bool OnSegment(const Vec2& p, const Segment& s) {
  return InRange(p.x, s.from.x, s.to.x) && InRange(p.y, s.from.y, s.to.y);
}

double Distance(const Vec2& a, const Vec2& b) { return Len(a.x, a.y, {.x2 = b.x, .y2 = b.y}); }

}  // namespace

std::optional<Vec2> LineWithLine(const Segment& first, const Segment& second, bool in_line) {
  if (in_line && Separated(first, second)) return std::nullopt;
  const std::optional<Vec2> p = Crossing(first, second);
  if (!p || !in_line) return p;
  return OnSegment(*p, first) && OnSegment(*p, second) ? p : std::nullopt;
}

std::optional<Vec2> LineWithPolygon(const std::vector<Vec2>& line, const std::vector<Vec2>& polygon,
                                    bool nearest) {
  if (line.size() < 2 || polygon.size() < 2) return std::nullopt;
  const Segment segment{line[0], line[1]};
  std::optional<Vec2> best;
  double best_len = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The modulo joins the last point back to the first, closing the outline.
    const Segment edge{polygon[i], polygon[(i + 1) % polygon.size()]};
    const std::optional<Vec2> hit = LineWithLine(segment, edge, true);
    if (!hit) continue;
    if (!nearest) return hit;
    const double len = Distance(segment.from, *hit);
    // The strict comparison keeps the earlier edge on a tie, as when the segment passes through a
    // shared corner.
    if (!best || len < best_len) {
      best = hit;
      best_len = len;
    }
  }
  return best;
}

std::optional<Vec2> NormalFromDotToLine(Vec2 dot, const Segment& line, bool in_line) {
  const double a =
      AngGip(line.from.x, line.from.y, line.to.x, line.to.y, std::nullopt).ang + kPi / 2;
  const double c = std::cos(a), s = std::sin(a);
  // The sine is subtracted from y because y grows downwards while the angle is measured the other
  // way.
  const Segment probe{{dot.x - kProbe * c, dot.y + kProbe * s},
                      {dot.x + kProbe * c, dot.y - kProbe * s}};
  return LineWithLine(probe, line, in_line);
}

std::optional<std::vector<Vec2>> LineWithCircle(const Segment& line, const Circle& circle,
                                                std::optional<bool> closer_first) {
  const double lx1 = line.from.x, ly1 = line.from.y, lx2 = line.to.x, ly2 = line.to.y;
  const double cx = circle.centre.x, cy = circle.centre.y, cr = circle.radius;
  if (!(cx > std::min(lx1, lx2) - cr && cx < std::max(lx1, lx2) + cr &&
        cy > std::min(ly1, ly2) - cr && cy < std::max(ly1, ly2) + cr))
    return std::nullopt;
  // From here on the circle's centre is the origin; cx and cy are added back when the two points
  // are made.
  const double ax = lx1 - cx, ay = ly1 - cy, bx = lx2 - cx, by = ly2 - cy;
  const std::optional<Vec2> foot = NormalFromDotToLine({0, 0}, {{ax, ay}, {bx, by}}, true);
  if (!foot) return std::nullopt;
  const AngGipResult to_foot = AngGip(0, 0, foot->x, foot->y, std::nullopt);
  if (to_foot.len > cr) return std::nullopt;
  // Half the chord by Pythagoras: with radius 5 and the foot 3 away from the centre, h is 4. A
  // tangent gives h = 0 and the same point twice.
  const double h = std::sqrt(cr * cr - to_foot.len * to_foot.len);
  // Through the centre the foot gives no direction: the chord then runs
  // along the segment itself.
  const double theta = to_foot.len > kSlack ? to_foot.ang
                                            : AngGip(ax, ay, bx, by, std::nullopt).ang - kPi / 2;
  const double ux = std::cos(theta + kPi / 2), uy = -std::sin(theta + kPi / 2);
  Vec2 first{foot->x + h * ux + cx, foot->y + h * uy + cy};
  Vec2 second{foot->x - h * ux + cx, foot->y - h * uy + cy};
  if (closer_first) {
    const bool first_closer = Distance(line.from, first) <= Distance(line.from, second);
    if (first_closer != *closer_first) std::swap(first, second);
  }
  // One point on the segment is enough, and then both are returned, so a caller may get a point
  // beyond the segment's end.
  if (!OnSegment(first, line) && !OnSegment(second, line)) return std::nullopt;
  return std::vector<Vec2>{first, second};
}

}  // namespace game::toolkit
