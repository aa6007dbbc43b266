#pragma once
// Robert's flying sphere in the astral ground: five timed stages, each won
// by turning the sphere's two symbols upright before it lands.
#include "game/levels/common/mini_game/mini_game.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_controller.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_model.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_view.h"

namespace game::levelext {

using Mgrobertssphere = MiniGame<SphereModel, SphereView, SphereController>;

}  // namespace game::levelext
