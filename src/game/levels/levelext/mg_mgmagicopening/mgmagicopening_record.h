#pragma once
// The chalk figure's names, sounds and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::levelext {

MiniGameRecord ChalkRecord();

}  // namespace game::levelext
