#pragma once
// Each chapter's exits that glow, with whether each glows on entry.
#include "game/shared/hubs/port_types.h"

namespace game {

const GateGlowList& ExitGlowList(int chapter);  // 1 to 4; any other: empty

}  // namespace game
