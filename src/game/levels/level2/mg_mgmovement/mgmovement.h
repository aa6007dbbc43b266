#pragma once
// The crypt's relief of eight segments turned by eight arrows.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_controller.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_model.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_view.h"

namespace game::level2 {

using Mgmovement = MiniGame<MovementModel, MovementView, MovementController>;
inline constexpr std::string_view kMgmovementPath =
    "assets/levels/level2/mg_mgmovement/mod_mgmovement";

}  // namespace game::level2
