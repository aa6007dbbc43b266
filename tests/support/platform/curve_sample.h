#pragma once
// A fade or a move sampled a quarter of the way through, to tell which of
// the platform's curves it runs: the clock steps tick by tick until the
// value leaves its first value, then on to a quarter of the duration.
#include <functional>

#include "platform/easing.h"
#include "platform/platform.h"

namespace testing_support {

struct CurveSpec {
  double from = 0.0;
  double to = 0.0;
  double seconds = 0.0;
  int kind = 0;
};

struct CurveSample {
  double value = 0.0;
  double elapsed = -1.0;  // since the value left `from`; < 0: it never did
};

inline CurveSample SampleQuarter(platform::Platform& p, const std::function<double()>& read,
                                 const CurveSpec& c, double bound = 10.0) {
  constexpr double kTick = platform::Platform::kTick;
  double started = -1.0;
  for (double waited = 0.0; waited < bound && started < 0.0; waited += kTick) {
    const double before = p.Now();
    p.Advance(kTick);
    if (read() != c.from) started = before;
  }
  if (started < 0.0) return {};
  while (p.Now() - started + 1e-9 < c.seconds / 4.0) p.Advance(kTick);
  return {.value = read(), .elapsed = p.Now() - started};
}

// Where the curve stands after `elapsed` seconds.
inline double OnCurve(const CurveSpec& c, double elapsed) {
  return c.from + (c.to - c.from) * platform::Ease(c.kind, elapsed / c.seconds);
}

}  // namespace testing_support
