#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// Aliases of scene runs, item use and progress services on `cmn`.
struct CmnRuns {};

}  // namespace game
