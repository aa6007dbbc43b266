#pragma once
// An in-room puzzle's win replayed live: the room's step `{win}_loc` and the
// zone's `{win}_zz`, which the puzzle's own end calls and the expedition's
// replay leaves out.
#include <string>

#include "game/levels/common/room_pattern/steps.h"

namespace game {

struct PuzzleWinRow {
  std::string event;  // the puzzle's win
  std::string zone;
  Steps in_room{};  // none: no room step
  Steps in_zone{};  // none: no zone step
};

}  // namespace game
