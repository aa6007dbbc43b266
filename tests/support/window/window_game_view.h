#pragma once
// What a window test asks of the game behind the window: the world that
// runs, its room and open close-up, and whether a dialog window is open.
#include <string>

#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace testing_support {

inline game::World* CurrentWorld(platform::Platform& p) {
  return dynamic_cast<game::World*>(p.levels().Current());
}

inline std::string CurrentRoom(platform::Platform& p) {
  game::World* w = CurrentWorld(p);
  auto* rooms = w ? w->FindAs<game::RoomModule>(game::RoomModule::kName) : nullptr;
  return rooms ? rooms->GetCurrent() : std::string();
}

inline std::string CurrentZone(platform::Platform& p) {
  game::World* w = CurrentWorld(p);
  return w ? w->hubs().common.GetCurrentSubRoom().value_or("") : std::string();
}

inline bool DialogWindowOpen(platform::Platform& p, const std::string& dialog) {
  return p.scene().ParentName("wnd_dialog_" + dialog) == "int_window_hub";
}

}  // namespace testing_support
