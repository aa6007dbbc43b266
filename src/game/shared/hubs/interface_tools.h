#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: hint and skip buttons, composite-item and teleport windows.
struct InterfaceTools {};

}  // namespace game
