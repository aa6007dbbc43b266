#pragma once
// The start trigger a level switch hands to the next world:
// "common.Start('P');" or "common.Start('P','Q');". It is parsed strictly
// and never evaluated.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct StartTrigger {
  std::string point;
  std::optional<std::string> param;
};

// Accepts only the two forms above, P and Q being non-empty runs of ASCII
// letters, digits and underscores; nothing else (no blanks, other quotes,
// escapes, further arguments or trailing text).
std::optional<StartTrigger> ParseStartTrigger(std::string_view text);

// Builds the trigger the way the game does.
std::string FormatStartTrigger(std::string_view point, const std::optional<std::string>& param);

}  // namespace platform
