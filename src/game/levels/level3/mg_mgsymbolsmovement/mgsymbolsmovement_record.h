#pragma once
// The symbol ring's names and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::level3 {

MiniGameRecord SymbolsRecord();

}  // namespace game::level3
