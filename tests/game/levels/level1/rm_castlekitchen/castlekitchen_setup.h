#pragma once
// The kitchen first in a stand-in start, alone among stand-ins.
#include "game/levels/level1/level1_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// A kitchen step: its animation and the item's flight.
constexpr double kKitchenStep = 4.0;

inline RoomSetup CastleKitchenSetup() {
  return {.chapter = game::level1::Level1Spec(), .room = "rm_castlekitchen"};
}

}  // namespace testing_support
