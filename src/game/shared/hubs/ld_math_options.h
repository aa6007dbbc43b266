#pragma once
#include <optional>

namespace game {

// Math.Len: the second point, the origin when absent.
struct LenOptions {
  std::optional<double> x2{};
  std::optional<double> y2{};
};

}  // namespace game
