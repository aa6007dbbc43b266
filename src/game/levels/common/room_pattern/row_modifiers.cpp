/*
 * Takes a pick-up row by value, replaces one field and returns the row, so the modifiers can be
 * nested.
 */
#include "game/levels/common/room_pattern/row_modifiers.h"

#include <utility>

namespace game {

GetSpec WithZoneEnd(GetSpec get, EndState zone_end) {
  get.zone_end = std::move(zone_end);
  return get;
}

GetSpec WithThen(GetSpec get, Steps then) {
  get.then = std::move(then);
  return get;
}

GetSpec WithPickup(GetSpec get, std::string pickup) {
  get.pickup = std::move(pickup);
  return get;
}

}  // namespace game
