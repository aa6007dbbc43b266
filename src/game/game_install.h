#pragma once
// Puts the game on an engine.
#include "platform/platform.h"

namespace game {

struct GameInstallOptions {
  // The chapters' own registration lists; rigs that bring their own chapter
  // leave them out, since the registry refuses a path twice.
  bool content = true;
};

// Registers every module of the game by path, then installs the world.
void InstallGame(platform::Platform& platform, GameInstallOptions options = {});

// The framework's world factory, so Launch("assets/shared/mod_common") starts
// it, and where the chapter module of a start point lives.
void InstallWorld(platform::Platform& platform);

}  // namespace game
