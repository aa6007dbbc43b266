#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/value.h"

namespace game {

// Which variant of a black-bar text shows.
struct BbtOptions {
  std::optional<platform::Value> variants{};  // the variant count, as a number or a text
  std::optional<bool> at_random{};
};

}  // namespace game
