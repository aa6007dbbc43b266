#pragma once
// How a debug overlay shows.
#include <optional>

namespace game {

// Debug.Line, Dot, Text and TextTarget.
struct DebugDrawOptions {
  std::optional<double> time{};  // display time, 1 s when absent
  std::optional<double> r{};
  std::optional<double> g{};
  std::optional<double> b{};
};

}  // namespace game
