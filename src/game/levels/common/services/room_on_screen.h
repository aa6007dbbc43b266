#pragma once
// The room, scene or mini-game the room switcher has on screen, and a room's
// name as the services' object names carry it.
#include <string>
#include <string_view>

namespace game {

class World;

// "" when there is none (or no room switcher).
std::string OnScreenRoom(const World& world);
// "hall" for "rm_hall"; a name without that prefix stays as it is.
std::string BareRoomName(std::string_view room);

}  // namespace game
