#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `port`: the phone and tablet adaptation helpers.
struct Port {};

}  // namespace game
