#pragma once
// The rings' names, sounds, reward and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::levelext {

MiniGameRecord RingsRecord();

}  // namespace game::levelext
