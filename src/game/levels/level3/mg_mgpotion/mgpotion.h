#pragma once
// The potion brewed from six ingredients, five of them weighed on a scale.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_controller.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_model.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_view.h"

namespace game::level3 {

using Mgpotion = MiniGame<PotionModel, PotionView, PotionController>;
inline constexpr std::string_view kMgpotionPath = "assets/levels/level3/mg_mgpotion/mod_mgpotion";

}  // namespace game::level3
