#pragma once
// Delayed calls on one-shot timers: DelayFunc (a timer per call, named by a
// running count unless named), and the shared timer "tmr_common_anm" that
// other screens make inactive while they are open, so its call waits.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/common_anim_timer.h"
#include "game/shared/hubs/delay_options.h"

namespace game {

class World;

class DelayedCalls {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kTimerRoot = "cmn_timers";
  static constexpr std::string_view kDelayPrefix = "tmr_delayfunc_timer_";
  static constexpr std::string_view kSharedTimer = kCommonAnimTimer;
  static constexpr double kSharedTimerSeconds = 0.3;

  explicit DelayedCalls(World& world) : world_(world) {}

  void DelayFunc(double time, EndFn endfunc, const DelayOptions& options);
  void PlayTimer(EndFn func_end, std::optional<double> time);
  void StopTimer();

  int count() const { return count_; }

 private:
  // Makes the timer when missing, else moves it under the parent.
  bool PlaceTimer(const std::string& name, std::string_view parent);

  World& world_;
  int count_ = 0;
};

}  // namespace game
