#pragma once
// Whether this run is a cheat build: compiled with the developer tools and
// started as one. The developer console, the F-key jumps and the console's
// hooks exist only then.
#include "platform/platform.h"

namespace game {

inline bool IsCheatBuild(platform::Platform& platform) {
#ifdef HOG_CHEATS
  return platform.device().CheatBuild();
#else
  (void)platform;
  return false;
#endif
}

// Cheat builds that are also editor builds write the typed trace.
inline bool IsCheatEditorBuild(platform::Platform& platform) {
  return IsCheatBuild(platform) && platform.device().EditorBuild();
}

}  // namespace game
