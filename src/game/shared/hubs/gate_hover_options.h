#pragma once
#include <optional>
#include <string>

namespace game {

// What a gate shows while the mouse is over it.
struct GateHoverOptions {
  std::optional<int> cursor{};         // CURSOR_DEFAULT when absent
  std::optional<std::string> popup{};  // no popup when absent
};

}  // namespace game
