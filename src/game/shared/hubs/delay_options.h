#pragma once
#include <optional>
#include <string>

namespace game {

// Where a delayed call belongs.
struct DelayOptions {
  std::optional<std::string> parent{};  // the object the timer stands under
  std::optional<std::string> timer{};   // a named timer, replaced by a later call of the name
};

}  // namespace game
