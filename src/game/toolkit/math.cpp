/*
 * Numeric helpers that hold no state of their own; the random source and the trace function come
 * in from the caller. Wrong input types are traced and answered with false or an absent value,
 * while out-of-range limits in the weighted choice fall back to 1.
 */
#include "game/toolkit/math.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace game::toolkit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Index i is 1-based. A missing or non-number weight counts 1, and a fractional one is floored, so
// 2.7 counts 2.
long long WeightOf(const platform::Value& weights, int i) {
  if (!weights.is_array() || static_cast<std::size_t>(i) > weights.size()) return 1;
  const platform::Value& w = weights[static_cast<std::size_t>(i) - 1];
  return w.is_number() ? static_cast<long long>(std::floor(w.get<double>())) : 1;
}

}  // namespace

int CustomRandom(int max, const platform::Value& weights, platform::Random& random) {
  if (max < 1) return 1;
  if (!weights.is_array()) return static_cast<int>(random.Int(1, max));
  long long total = 0;
  for (int i = 1; i <= max; ++i) total += WeightOf(weights, i);
  if (total < 1) return 1;
  long long r = random.Int(1, total);
  // Walks the weights, taking each from r until r falls inside one. Weights 2, 0, 3 give total 5;
  // a draw of 3 leaves 1 after the first, passes the 0 and returns 3.
  for (int i = 1; i <= max; ++i) {
    const long long w = WeightOf(weights, i);
    if (r - 1 < w) return i;
    r -= w;
  }
  return 1;
}

double Clamp(double value, double bound1, double bound2) {
  if (bound1 > bound2) std::swap(bound1, bound2);
  if (value > bound2) return bound2;
  if (value < bound1) return bound1;
  return value;
}

bool InBorders(const platform::Value& value, platform::Value& bounds, const TraceFn& trace) {
  const bool bounds_ok =
      bounds.is_array() && bounds.size() == 2 && bounds[0].is_number() && bounds[1].is_number();
  if (!value.is_number() || !bounds_ok) {
    trace({"Error in ld.Math.InBorders; wrong type"});
    return false;
  }
  if (bounds[0].get<double>() > bounds[1].get<double>()) std::swap(bounds[0], bounds[1]);
  const double v = value.get<double>();
  return bounds[0].get<double>() <= v && v <= bounds[1].get<double>();
}

std::optional<std::vector<double>> RotTable(const platform::Value& n, const TraceFn& trace) {
  if (!n.is_number() || n.get<double>() != std::floor(n.get<double>())) {
    trace({"Error in ld.Math.RotTable(n): wrong type of n", n});
    return std::nullopt;
  }
  const auto count = n.get<double>();
  std::vector<double> angles;
  // For n = 3 this gives 0, 2.094 and 4.188; zero or a negative n gives an empty list.
  for (double i = 1; i <= count; ++i)
    angles.push_back(std::trunc(kTwoPi * (i - 1) / count * 1000.0) / 1000.0);
  return angles;
}

// The floor also lifts negative angles: -pi/2 becomes 3*pi/2.
double AngNorm(double angle) { return angle - kTwoPi * std::floor(angle / kTwoPi); }

// Start 0.1 and end 6.0 lie more than pi apart, so the start becomes about 6.383.
double AngCloser(double start, double end) {
  if (std::abs(start - end) <= std::numbers::pi) return start;
  return start > end ? start - kTwoPi : start + kTwoPi;
}

// -2.5 becomes -2, since halves go towards plus infinity.
double Round(double x) {
  const double d = x - std::floor(x);
  return d >= 0.5 ? std::ceil(x) : std::floor(x);
}

}  // namespace game::toolkit
