#pragma once
// `common`: the framework core's operations, from its two owners.
#include "game/shared/hubs/common_core.h"
#include "game/shared/hubs/common_profiles.h"

namespace game {

struct Common : CommonCore, CommonProfiles {};

}  // namespace game
