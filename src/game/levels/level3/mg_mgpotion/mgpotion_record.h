#pragma once
// The potion's names, sounds, prizes and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::level3 {

MiniGameRecord PotionRecord();

}  // namespace game::level3
