#pragma once
// Whether a developer start (`--start POINT`) may switch to its start point:
// a chapter needs a current profile, and only the player makes one, so
// without it the menu world of the launch stays, with a trace line, and its
// launch checks ask for a name.
#include "platform/platform.h"
#include "platform/start_trigger.h"

namespace game {

bool MayStart(platform::Platform& engine, const platform::StartTrigger& start);

}  // namespace game
