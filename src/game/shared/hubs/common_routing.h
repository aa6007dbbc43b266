#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common`: message routing operations.
struct CommonRouting {};

}  // namespace game
