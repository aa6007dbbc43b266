#pragma once
// A developer start (`--start POINT`): a chapter needs a current profile, and
// only the player makes one, so without it the menu world of the launch
// stays, with a trace line, and its launch checks open the add-profile
// dialog.
#include <string>

#include "platform/platform.h"
#include "platform/start_trigger.h"

namespace game {

// Whether the start may switch to its start point.
bool MayStart(platform::Platform& engine, const platform::StartTrigger& start);

// After the launch: asks the level switcher for the start when it may go
// there; false when the menu stays.
bool RequestDeveloperStart(platform::Platform& engine, const std::string& framework_path,
                           const platform::StartTrigger& start);

}  // namespace game
