#pragma once
// Plain 2D geometry of the scene: the box around points and affine
// transforms over the point and rectangle of rect.h.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/rect.h"

namespace platform {

// The upright box around the points; empty for none.
inline Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Vec2& q : points) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Row-major 2x3 affine matrix: [a b tx; c d ty]. Angles are radians, y points
// down, so a positive angle turns clockwise on screen.
struct Affine {
  double a = 1, b = 0, tx = 0;
  double c = 0, d = 1, ty = 0;

  static Affine Local(double x, double y, double ang, double sx, double sy) {
    const double cs = std::cos(ang), sn = std::sin(ang);
    return {cs * sx, -sn * sy, x, sn * sx, cs * sy, y};
  }
  Affine operator*(const Affine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // Inverse; a degenerate matrix (scale 0) maps everything to a far point.
  Affine Inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return {0, 0, 1e18, 0, 0, 1e18};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, -(ia * tx + ib * ty), ic, id, -(ic * tx + id * ty)};
  }
  double Angle() const { return std::atan2(c, a); }
  Rect Bounds(const Rect& r) const {
    const Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x, r.y + r.h}),
                       Apply({r.x + r.w, r.y + r.h})};
    return BoundsOf(p);
  }
};

}  // namespace platform
