#pragma once
// The console's hover cursors, through the rules layer's cursor setter
// (which leaves the cursor alone in the modes without the custom cursor).
#ifdef HOG_CHEATS

#include <string_view>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

inline void SetConsoleCursor(World& world, std::string_view cursor) {
  Hubs& hubs = world.hubs();
  auto it = hubs.cmn.cursors.find(cursor);
  if (it == hubs.cmn.cursors.end() || !hubs.common_impl.SetCursor) return;
  hubs.common_impl.SetCursor(it->second);
}

inline void HandCursor(World& world) { SetConsoleCursor(world, "CURSOR_HAND"); }
inline void DefaultCursor(World& world) { SetConsoleCursor(world, "CURSOR_DEFAULT"); }

}  // namespace game

#endif  // HOG_CHEATS
