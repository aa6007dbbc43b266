#pragma once
// Names for the port layer's one-shot timers: a prefix and a random number
// from 10 to 9000 that no object holds yet. After a bounded number of draws
// the first free number is taken, so a crowded range still answers.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Platform;
}

namespace game {

class PortTimerNames {
 public:
  static constexpr long long kLowest = 10;
  static constexpr long long kHighest = 9000;
  static constexpr int kMaxDraws = 32;

  // Nothing when every number of the range is taken.
  static std::optional<std::string> Free(platform::Platform& platform, std::string_view prefix);
};

}  // namespace game
