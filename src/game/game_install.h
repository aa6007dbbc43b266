#pragma once
// Puts the game on an engine: registers every module of the game by path and
// the framework's world factory, so Launch("assets/shared/mod_common") starts it.
#include "platform/platform.h"

namespace game {

void InstallGame(platform::Platform& platform);

}  // namespace game
