#pragma once
// The relief's names, sounds, rewards and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::level2 {

MiniGameRecord MovementRecord();

}  // namespace game::level2
