/*
 * Moves an object along a cubic Bezier curve, one step per timer tick. Each call places the object
 * and books the next call with `t` advanced by `speed`, until the next value would pass 1.
 * Progress lives in the values the timer callback holds, not in the class.
 */
#include "game/levels/common/services/curve_move.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

using platform::Num;

// The four weights add up to 1: t = 0 gives the first point, t = 1 the last, and t = 0.5 weighs
// them 0.125, 0.375, 0.375 and 0.125.
platform::Vec2 CurveMove::PointAt(const CurvePoints& p, double t) {
  const double u = 1.0 - t;
  const double a = u * u * u;
  const double b = 3.0 * u * u * t;
  const double c = 3.0 * u * t * t;
  const double d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
          a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

void CurveMove::Place(const std::string& obj, const CurvePoints& points, double t) {
  const platform::Vec2 at = PointAt(points, t);
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(obj, Num::pos_x, at.x);
  scene.SetNum(obj, Num::pos_y, at.y);
}

void CurveMove::CubicInterpolation(const std::string& obj, double t, double speed,
                                   const CurvePoints& points, EndFn func_end) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) {
    world_.log().Write(fmt::format("CubicInterpolation: no object '{}'", obj));
    return;
  }
  // Caught before placing: a NaN would reach the position, and as it never compares greater than 1
  // the steps would not end.
  if (!std::isfinite(t)) {
    world_.log().Write(fmt::format("CubicInterpolation: '{}' has no start on its curve", obj));
    if (func_end) func_end();
    return;
  }
  Place(obj, points, t);
  // A step that never moves on would never end.
  if (!std::isfinite(speed) || speed <= 0.0) {
    world_.log().Write(fmt::format(
        "CubicInterpolation: '{}' has a step of {} that never ends; it stops here", obj, speed));
    if (func_end) func_end();
    return;
  }
  const std::string timer = TimerOf(obj);
  if (!p.scene().Exists(timer)) p.scene().Create(platform::ObjectKind::Timer, timer, obj);
  const double next = t + speed;
  // From 0 with a step of 0.25 the object is placed at 0, 0.25, 0.5, 0.75 and 1, and 1.25 ends the
  // move. With 0.4 the last place is at 0.8.
  if (next > 1.0) {
    p.scene().Delete(timer);
    if (func_end) func_end();
    return;
  }
  p.timers().Start(timer, platform::Platform::kTick,
                   [this, obj, next, speed, points, func_end = std::move(func_end)] {
                     CubicInterpolation(obj, next, speed, points, func_end);
                   });
}

}  // namespace game
