#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// The services layer's aliases on `cmn` (sounds, delays, animations).
struct CmnServices {};

}  // namespace game
