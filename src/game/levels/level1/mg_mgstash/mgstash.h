#pragma once
// The hex mosaic that opens the spirits room's stash.
#include <string_view>

#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/level1/mg_mgstash/mgstash_controller.h"
#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "game/levels/level1/mg_mgstash/mgstash_view.h"

namespace game::level1 {

using Mgstash = MiniGame<MgstashModel, MgstashView, MgstashController>;
inline constexpr std::string_view kMgstashPath = "assets/levels/level1/mg_mgstash/mod_mgstash";

}  // namespace game::level1
