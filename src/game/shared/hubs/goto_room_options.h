#pragma once
#include <optional>

namespace game {

// How a move to another room goes.
struct GotoRoomOptions {
  std::optional<bool> fade{};
  std::optional<bool> no_record{};  // the move is not recorded as the last room
};

}  // namespace game
