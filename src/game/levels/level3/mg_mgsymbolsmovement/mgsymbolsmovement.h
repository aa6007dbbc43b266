#pragma once
// The ring of six symbols behind the plunderers' hall's secret passage.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_controller.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_model.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_view.h"

namespace game::level3 {

using Mgsymbolsmovement = MiniGame<SymbolsModel, SymbolsView, SymbolsController>;
inline constexpr std::string_view kMgsymbolsmovementPath =
    "assets/levels/level3/mg_mgsymbolsmovement/mod_mgsymbolsmovement";

}  // namespace game::level3
