#pragma once
// The fight's names, ambience, amulet and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::level3 {

MiniGameRecord FightRecord();

}  // namespace game::level3
