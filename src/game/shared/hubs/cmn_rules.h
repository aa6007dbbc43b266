#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// The rules layer's aliases on `cmn`, published by its Init.
struct CmnRules {};

}  // namespace game
