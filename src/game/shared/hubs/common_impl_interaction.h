#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: interaction services (popups, locks, notes, navigation, modes, markers).
struct CommonImplInteraction {};

}  // namespace game
