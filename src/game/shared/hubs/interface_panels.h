#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: the hidden-object panels' entries.
struct InterfacePanels {};

}  // namespace game
