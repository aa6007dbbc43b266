/*
 * Joins the duel's model, view and controller into a single MiniGame type and gives the asset path
 * of its module, so other code needs neither the three parts nor the path spelled out.
 */
#pragma once
// The line duel against Theresa in the forest.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_controller.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_view.h"

namespace game::level2 {

using MgRestriction = MiniGame<RestrictionModel, RestrictionView, RestrictionController>;
inline constexpr std::string_view kMgRestrictionPath =
    "assets/levels/level2/mg_mgrestriction/mod_mgrestriction";

}  // namespace game::level2
