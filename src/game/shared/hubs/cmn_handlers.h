#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// Aliases of the HUD handlers and the tutorial on `cmn`.
struct CmnHandlers {};

}  // namespace game
