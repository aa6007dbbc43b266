#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: hint records, hint search and hint effects.
struct CommonImplHints {};

}  // namespace game
