#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common`: the dialog registry, message boxes and menu entry actions.
struct CommonDialogs {};

}  // namespace game
