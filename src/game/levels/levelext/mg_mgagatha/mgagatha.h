#pragma once
// The broken astral square's point groups: five groups moved and turned
// while their buttons are held, until every target lights.
#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_controller.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_model.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_view.h"

namespace game::levelext {

using Mgagatha = MiniGame<GroupsModel, GroupsView, GroupsController>;

}  // namespace game::levelext
