#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// Screen geometry and trace entries of `cmn`, published at the end of every start.
struct CmnScreen {};

}  // namespace game
