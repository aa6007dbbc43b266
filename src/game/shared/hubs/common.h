#pragma once
// `common`: the framework core's operations, from its two owners.
#include "game/shared/hubs/common_core.h"
#include "game/shared/hubs/common_dialogs.h"
#include "game/shared/hubs/common_profiles.h"
#include "game/shared/hubs/common_routing.h"

namespace game {

struct Common : CommonCore, CommonProfiles, CommonDialogs, CommonRouting {};

}  // namespace game
