#pragma once
// Which typed names can name a profile: the player must be able to see the
// name and tell it from the others, and the list must be able to store it.
#include <optional>
#include <string_view>

namespace platform {

// Why the name cannot name a profile (empty, not UTF-8 text, only white
// space, control characters); nothing when it can.
std::optional<std::string_view> ProfileNameRefusal(std::string_view name);

}  // namespace platform
