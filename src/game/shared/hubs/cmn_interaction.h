#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// Aliases of the rules layer's interaction services on `cmn`.
struct CmnInteraction {};

}  // namespace game
