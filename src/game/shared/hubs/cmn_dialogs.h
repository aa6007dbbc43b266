#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// Aliases of the dialogs on `cmn`.
struct CmnDialogs {};

}  // namespace game
