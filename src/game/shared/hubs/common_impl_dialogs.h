#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: dialog control feedback.
struct CommonImplDialogs {};

}  // namespace game
