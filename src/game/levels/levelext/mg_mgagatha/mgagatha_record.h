#pragma once
// The point groups' names, sounds and ending for the mini-game base.
#include "game/levels/common/mini_game/mini_game_record.h"

namespace game::levelext {

MiniGameRecord GroupsRecord();

}  // namespace game::levelext
