#include "game/levels/common/ld_impl/collision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/levels/common/ld_impl/geometry.h"

namespace game::toolkit {

namespace {

using platform::Vec2;

constexpr double kPi = std::numbers::pi;
constexpr double kVertical = 0.001;
constexpr double kProbe = 1000.0;
// A computed point on an axis-parallel segment may miss its range by a
// rounding error; that much still counts as on it.
constexpr double kSlack = 1e-9;

bool InRange(double v, double a, double b) {
  return v >= std::min(a, b) - kSlack && v <= std::max(a, b) + kSlack;
}

bool Separated(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4) {
  const auto all_above = [](double a, double b, double c, double d) {
    return std::min(a, b) > std::max(c, d);
  };
  return all_above(x1, x2, x3, x4) || all_above(x3, x4, x1, x2) || all_above(y1, y2, y3, y4) ||
         all_above(y3, y4, y1, y2);
}

std::optional<Vec2> Crossing(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4) {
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

}  // namespace

std::optional<Vec2> LineWithLine(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, bool in_line) {
  if (in_line && Separated(x1, y1, x2, y2, x3, y3, x4, y4)) return std::nullopt;
  const std::optional<Vec2> p = Crossing(x1, y1, x2, y2, x3, y3, x4, y4);
  if (!p || !in_line) return p;
  const bool on_both = InRange(p->x, x1, x2) && InRange(p->y, y1, y2) && InRange(p->x, x3, x4) &&
                       InRange(p->y, y3, y4);
  return on_both ? p : std::nullopt;
}

std::optional<Vec2> LineWithPolygon(const std::vector<Vec2>& line, const std::vector<Vec2>& polygon,
                                    bool nearest) {
  if (line.size() < 2 || polygon.size() < 2) return std::nullopt;
  const Vec2 a = line[0], b = line[1];
  std::optional<Vec2> best;
  double best_len = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const std::optional<Vec2> hit = LineWithLine(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, true);
    if (!hit) continue;
    if (!nearest) return hit;
    const double len = Len(a.x, a.y, hit->x, hit->y);
    if (!best || len < best_len) {
      best = hit;
      best_len = len;
    }
  }
  return best;
}

std::optional<Vec2> NormalFromDotToLine(double dot_x, double dot_y, double x1, double y1,
                                        double x2, double y2, bool in_line) {
  const double a = AngGip(x1, y1, x2, y2, std::nullopt).ang + kPi / 2;
  const double c = std::cos(a), s = std::sin(a);
  return LineWithLine(dot_x - kProbe * c, dot_y + kProbe * s, dot_x + kProbe * c,
                      dot_y - kProbe * s, x1, y1, x2, y2, in_line);
}

std::optional<std::vector<Vec2>> LineWithCircle(double lx1, double ly1, double lx2, double ly2,
                                                double cx, double cy, double cr,
                                                std::optional<bool> closer_first) {
  if (!(cx > std::min(lx1, lx2) - cr && cx < std::max(lx1, lx2) + cr &&
        cy > std::min(ly1, ly2) - cr && cy < std::max(ly1, ly2) + cr))
    return std::nullopt;
  const double ax = lx1 - cx, ay = ly1 - cy, bx = lx2 - cx, by = ly2 - cy;
  const std::optional<Vec2> foot = NormalFromDotToLine(0, 0, ax, ay, bx, by, true);
  if (!foot) return std::nullopt;
  const AngGipResult to_foot = AngGip(0, 0, foot->x, foot->y, std::nullopt);
  if (to_foot.len > cr) return std::nullopt;
  const double h = std::sqrt(cr * cr - to_foot.len * to_foot.len);
  // Through the centre the foot gives no direction: the chord then runs
  // along the segment itself.
  const double theta = to_foot.len > kSlack ? to_foot.ang
                                            : AngGip(ax, ay, bx, by, std::nullopt).ang - kPi / 2;
  const double ux = std::cos(theta + kPi / 2), uy = -std::sin(theta + kPi / 2);
  Vec2 first{foot->x + h * ux + cx, foot->y + h * uy + cy};
  Vec2 second{foot->x - h * ux + cx, foot->y - h * uy + cy};
  if (closer_first) {
    const bool first_closer = Len(lx1, ly1, first.x, first.y) <= Len(lx1, ly1, second.x, second.y);
    if (first_closer != *closer_first) std::swap(first, second);
  }
  const auto on_segment = [&](const Vec2& p) {
    return InRange(p.x, lx1, lx2) && InRange(p.y, ly1, ly2);
  };
  if (!on_segment(first) && !on_segment(second)) return std::nullopt;
  return std::vector<Vec2>{first, second};
}

}  // namespace game::toolkit
