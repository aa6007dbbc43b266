#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: the inventory bar's entries.
struct InterfaceInventory {};

}  // namespace game
