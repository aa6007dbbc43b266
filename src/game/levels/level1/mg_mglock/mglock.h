#pragma once
// The two-ring lock on the abandoned hall's door.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level1/mg_mglock/mglock_controller.h"
#include "game/levels/level1/mg_mglock/mglock_model.h"
#include "game/levels/level1/mg_mglock/mglock_view.h"

namespace game::level1 {

using Mglock = MiniGame<MglockModel, MglockView, MglockController>;
inline constexpr std::string_view kMglockPath = "assets/levels/level1/mg_mglock/mod_mglock";

}  // namespace game::level1
