#pragma once
// A zone's completion list, from the rows that name the zone.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

// The zone's override when it gives one; else its counting gets, uses and
// clicks in that order, then its `also`.
std::vector<std::string> ZoneEvents(const RoomSpec& spec, const ZoneSpec& zone);

}  // namespace game
