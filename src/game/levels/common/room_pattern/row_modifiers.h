#pragma once
// Modifiers on a naming-rule row, for the one field where a room differs:
// WithZoneEnd(ZoneGet(...), {...}) in place of a builder lambda.
#include <string>

#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

GetSpec WithZoneEnd(GetSpec get, EndState zone_end);
GetSpec WithThen(GetSpec get, Steps then);
GetSpec WithPickup(GetSpec get, std::string pickup);

}  // namespace game
