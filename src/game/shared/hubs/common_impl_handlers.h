#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: HUD button handlers and the tutorial.
struct CommonImplHandlers {};

}  // namespace game
