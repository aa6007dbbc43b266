/*
 * Joins the turning mechanism's model, view and controller into one MiniGame type and names the
 * path of its scene module.
 */
#pragma once
// The torture chamber's mechanism of three turning elements.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_controller.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_view.h"

namespace game::level1 {

using Mgturningmechanism =
    MiniGame<MgturningmechanismModel, MgturningmechanismView, MgturningmechanismController>;
// Being inline, the constant is one object shared by all sources that include this header.
inline constexpr std::string_view kMgturningmechanismPath =
    "assets/levels/level1/mg_mgturningmechanism/mod_mgturningmechanism";

}  // namespace game::level1
