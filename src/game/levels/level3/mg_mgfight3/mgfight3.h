#pragma once
// The fight with the ghost in the sky square.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_controller.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_model.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_view.h"

namespace game::level3 {

using Mgfight3 = MiniGame<FightModel, FightView, FightController>;
inline constexpr std::string_view kMgfight3Path = "assets/levels/level3/mg_mgfight3/mod_mgfight3";

}  // namespace game::level3
