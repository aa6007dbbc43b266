#pragma once
// The toolkit's one-shot timers: timer objects under the timer root, made
// from the scene's timer template, deleted by their own end step.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_types.h"
#include "game/shared/hubs/start_timer_options.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class ToolkitTimers {
 public:
  static constexpr std::string_view kRoot = "cmn_timers";
  static constexpr std::string_view kTemplate = "tmr_common_timer";
  static constexpr std::string_view kGeneratedPrefix = "tmr_global_temp_timer_";
  static constexpr int kGeneratedNames = 10000;

  explicit ToolkitTimers(World& world) : world_(world) {}

  // (seconds as a number or numeric text, end function, name and lock). The
  // end step never runs inside this call: it deletes the timer, releases the
  // lock and calls the end function. Deleting the timer object cancels it.
  void StartTimer(const platform::Value& time, EndFn end, const StartTimerOptions& timer);

 private:
  std::optional<std::string> FreeName();
  bool ClearName(const std::string& name);
  void EndStep(const std::string& name, bool locked, const EndFn& end);

  World& world_;
};

}  // namespace game::toolkit
