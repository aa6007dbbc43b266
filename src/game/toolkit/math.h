#pragma once
// Pure numeric helpers of the toolkit's Math namespace: weighted random
// choice, clamping, range tests, angle tables, angle normalisation and
// rounding. Angles are radians.
#include <optional>
#include <vector>

#include "game/toolkit/table_helpers.h"
#include "platform/random.h"
#include "platform/value.h"

namespace game::toolkit {

// 1..max, uniform, or by whole-number weights indexed 1..max (an absent
// weight counts 1, a weight of 0 is never chosen).
int CustomRandom(int max, const platform::Value& weights, platform::Random& random);
// The bounds may come in either order.
double Clamp(double value, double bound1, double bound2);
// Both ends included; bounds given high first are swapped in the list.
bool InBorders(const platform::Value& value, platform::Value& bounds, const TraceFn& trace);
// n angles 2*pi*(i-1)/n, truncated to three decimals.
std::optional<std::vector<double>> RotTable(const platform::Value& n, const TraceFn& trace);
// Into [0, 2*pi).
double AngNorm(double angle);
// The start angle moved by 2*pi when that shortens the turn to the end.
double AngCloser(double start, double end);
// Halves rounded up.
double Round(double x);

}  // namespace game::toolkit
