#pragma once
// The armory's five ancestral rings, turned to their mark to uncover the
// family coat of arms.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_controller.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_model.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"

namespace game::levelext {

using Mgthingsofancestors = MiniGame<RingsModel, RingsView, RingsController>;

}  // namespace game::levelext
