#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `common_impl`: the rules and services layer's operations.
struct CommonImpl {};

}  // namespace game
