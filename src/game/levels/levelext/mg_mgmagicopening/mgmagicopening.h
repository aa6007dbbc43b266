#pragma once
// The chalk figure behind Theresa's door: one walk round sixteen points
// without a chord.
#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_controller.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_model.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_view.h"

namespace game::levelext {

using Mgmagicopening = MiniGame<ChalkModel, ChalkView, ChalkController>;

}  // namespace game::levelext
