#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `ld`: the level-design toolkit.
struct Ld {};

}  // namespace game
