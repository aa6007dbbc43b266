/*
 * Asks the room module for its current name and strips the room prefix.
 */
#include "game/levels/common/services/room_on_screen.h"

#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

std::string OnScreenRoom(const World& world) {
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::string BareRoomName(std::string_view room) {
  constexpr std::string_view kPrefix = "rm_";
  // One prefix is removed at most: "rm_rm_hall" gives "rm_hall".
  if (room.starts_with(kPrefix)) room.remove_prefix(kPrefix.size());
  return std::string(room);
}

}  // namespace game
