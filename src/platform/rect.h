#pragma once
// A point and an upright rectangle of the scene, for the tables that name a
// place; the transforms and the math they need are in geometry.h.

namespace platform {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};

struct Rect {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool Intersects(const Rect& o) const {
    return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
  }
  Vec2 Center() const { return {x + w / 2.0, y + h / 2.0}; }
};

}  // namespace platform
