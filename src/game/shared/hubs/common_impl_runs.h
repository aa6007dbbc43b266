#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: scene runs, item use, composite items and progress services.
struct CommonImplRuns {};

}  // namespace game
