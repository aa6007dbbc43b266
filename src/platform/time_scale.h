#pragma once
// The time-scale test mode of cheat builds: while on, each Advance runs its
// game time at a factor. Ticks stay 1/60 s of game time; only how many of
// them an Advance runs changes. Kept by the platform, so a console reload
// leaves it as it was.
#include <cmath>
#include <optional>

namespace platform {

class TimeScale {
 public:
  // A factor that is not a finite positive number leaves the mode as it was.
  bool On(double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return false;
    factor_ = factor;
    return true;
  }
  void Off() { factor_.reset(); }
  // The factor while on; none while off.
  std::optional<double> Factor() const { return factor_; }
  double Scaled(double seconds) const { return factor_ ? seconds * *factor_ : seconds; }

 private:
  std::optional<double> factor_;
};

}  // namespace platform
