#pragma once
#include <optional>

namespace game {

// How a mini-game opens.
struct MiniGameShowOptions {
  std::optional<double> skip_multiplier{};
  std::optional<bool> difficulty_switch{};
};

}  // namespace game
