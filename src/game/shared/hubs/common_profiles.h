#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// Profile operations of the framework.
struct CommonProfiles {};

}  // namespace game
