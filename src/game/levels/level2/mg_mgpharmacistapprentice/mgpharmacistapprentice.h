#pragma once
// The pharmacist's apprentice game in the pharmacy: three stages of
// dragging pieces into order, the pharmacist's words after each.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_controller.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_view.h"

namespace game::level2 {

using Mgpharmacistapprentice = MiniGame<ApprenticeModel, ApprenticeView, ApprenticeController>;

}  // namespace game::level2
