/*
 * Computes click positions in two independent ways: ClickPoint gives one world point for a target,
 * while ProbeOffsets lists many offsets for a scan when given only a size.
 */
#include "game/shared/cheater/bot/click_geometry.h"

#include <cmath>
#include <numbers>

namespace game::bot {

namespace {

// from, from + step, ... up to `to`, the end included when a step reaches it.
std::vector<double> Range(double from, double to, double step) {
  std::vector<double> out;
  if (step <= 0.0 || to < from) return out;
  // The small addend keeps the end point when rounding leaves the quotient just under a whole
  // number; multiplying by k avoids summing up errors.
  const auto count = static_cast<long>(std::floor((to - from) / step + 1e-9));
  for (long k = 0; k <= count; ++k) out.push_back(from + static_cast<double>(k) * step);
  return out;
}

// Counterclockwise from the x axis with the screen's y turned upward, 0..2pi.
double UpwardAngle(double dx, double dy) {
  double b = std::atan2(-dy, dx);
  if (b < 0.0) b += 2.0 * std::numbers::pi;
  return b;
}

bool StrictlyInside(platform::Vec2 p, platform::Vec2 centre, double w, double h) {
  return std::abs(p.x - centre.x) < w / 2.0 && std::abs(p.y - centre.y) < h / 2.0;
}

}  // namespace

platform::Vec2 ClickPoint(const ClickTarget& target) {
  const platform::Vec2 p = target.position;
  if (!target.input_rect) return p;
  const platform::Rect& r = *target.input_rect;
  const double dx = r.x + r.w / 2.0;
  const double dy = r.y + r.h / 2.0;
  const double len = std::hypot(dx, dy);
  // UpwardAngle flips the sign of y, which is why the sine is subtracted again below.
  const double b = UpwardAngle(dx, dy) + target.angle;
  platform::Vec2 centre{p.x + len * std::cos(b), p.y - len * std::sin(b)};
  if (len == 0.0) centre = p;
  // Position (100, 100) with rectangle (-10, -10, 40, 20) has its centre at (110, 100); the
  // position lies 10 from it, under half the width of 20, so it is returned itself.
  if (target.angle == 0.0 && StrictlyInside(p, centre, r.w, r.h)) return p;
  return centre;
}

std::vector<platform::Vec2> ProbeOffsets(double width, double height) {
  std::vector<platform::Vec2> out;
  const double step_x = std::ceil(width / 10.0);
  const double step_y = std::ceil(height / 10.0);
  if (step_x <= 0.0 || step_y <= 0.0) return out;
  const double half_x = std::ceil(step_x / 2.0);
  const double half_y = std::ceil(step_y / 2.0);
  // For 100 by 100 the step is 10, the half 5 and the span 10: each line has 3 points, and the
  // grid multiplies 1 to 10 by -5 and 5, reaching 50 on either side.
  const double span_x = width / step_x;
  const double span_y = height / step_y;
  for (double y : Range(-span_y, span_y, step_y)) out.push_back({0.0, y});
  for (double x : Range(-span_x, span_x, step_x)) out.push_back({x, 0.0});
  for (double y : Range(1.0, span_y, 1.0))
    for (double x : Range(1.0, span_x, 1.0))
      for (double xx : Range(-half_x, half_x, step_x))
        for (double yy : Range(-half_y, half_y, step_y)) out.push_back({x * xx, y * yy});
  return out;
}

}  // namespace game::bot
