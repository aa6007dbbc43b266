/*
 * Shapes animation progress with stateless quadratic curves, one per kind number.
 */
#include "platform/easing.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Ease(int kind, double t) {
  // NaN fails the comparison, so it gives 0.0 like negative infinity.
  if (!std::isfinite(t)) return t > 0 ? 1.0 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  switch (kind) {
    case 1:
      return t * t;
    case 2:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case 3:
      return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
    default:
      return t;
  }
}

}  // namespace platform
