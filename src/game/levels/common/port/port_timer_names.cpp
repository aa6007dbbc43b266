/*
 * Finds an unused object name by trying random numbers first and then counting through the range.
 * The name is not reserved, so the caller has to create its object before asking again.
 */
#include "game/levels/common/port/port_timer_names.h"

#include "platform/platform.h"

namespace game {

std::optional<std::string> PortTimerNames::Free(platform::Platform& platform,
                                                std::string_view prefix) {
  const auto name = [prefix](long long n) { return std::string(prefix) + std::to_string(n); };
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    std::string candidate = name(platform.random().Int(kLowest, kHighest));
    if (!platform.scene().Exists(candidate)) return candidate;
  }
  // Covers all 8991 numbers, both ends included.
  for (long long n = kLowest; n <= kHighest; ++n)
    if (!platform.scene().Exists(name(n))) return name(n);
  return std::nullopt;
}

}  // namespace game
