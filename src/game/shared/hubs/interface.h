#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `interface`: the HUD facade.
struct Interface {};

}  // namespace game
