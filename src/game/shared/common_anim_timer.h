#pragma once
// The shared timer of the delayed calls: a screen open over the room makes it
// inactive so its call waits, and active again when it closes.
#include <string_view>

namespace game {

inline constexpr std::string_view kCommonAnimTimer = "tmr_common_anm";

}  // namespace game
