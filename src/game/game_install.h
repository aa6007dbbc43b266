#pragma once
// Puts the game on an engine.
#include "platform/platform.h"

namespace game {

// Registers every module of the game by path, then installs the world.
void InstallGame(platform::Platform& platform);

// The framework's world factory, so Launch("assets/shared/mod_common") starts
// it, and where the chapter module of a start point lives.
void InstallWorld(platform::Platform& platform);

}  // namespace game
