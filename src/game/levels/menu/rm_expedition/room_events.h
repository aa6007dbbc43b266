#pragma once
// The expedition's room-event table: the event and place columns of each
// registered chapter's walkthrough file, in chapter order, read at Init.
// Rows owned by a composite item ("inv_") stay out; a refused file adds no
// events, with the loader's trace line.
#include <map>
#include <string>
#include <vector>

namespace game {
class World;
}

namespace game::expedition {

// room module -> its events, in row order
using RoomEvents = std::map<std::string, std::vector<std::string>, std::less<>>;

RoomEvents BuildRoomEvents(World& world);

}  // namespace game::expedition
