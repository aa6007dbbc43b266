#pragma once
// The move of an object along a cubic curve (CubicInterpolation): one step
// of the curve parameter per platform tick, the end function after the last.
#include <functional>
#include <string>

#include "game/shared/hubs/common_impl_services.h"

namespace game {

class World;

class CurveMove {
 public:
  using EndFn = std::function<void()>;

  explicit CurveMove(World& world) : world_(world) {}

  void CubicInterpolation(const std::string& obj, double t, double speed, const CurvePoints& points,
                          EndFn func_end);

  // The curve's point at parameter t.
  static platform::Vec2 PointAt(const CurvePoints& points, double t);

 private:
  void Place(const std::string& obj, const CurvePoints& points, double t);
  static std::string TimerOf(const std::string& obj) { return obj + "_timer"; }

  World& world_;
};

}  // namespace game
