#pragma once
#include <optional>
#include <string>

namespace game {

// How the effect over a found hidden-object item plays.
struct HoEffectOptions {
  std::optional<double> seconds{};        // 1 when absent
  std::optional<std::string> particle{};  // the particle resource
};

// A found collectible piece.
struct CollectOptions {
  std::optional<std::string> sprite{};
  std::optional<int> count{};  // 1 when absent
};

}  // namespace game
