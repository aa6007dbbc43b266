#pragma once
// The spirits' room first in a stand-in start, with the stash's game real.
#include "game/levels/level1/level1_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup SpiritsRoomSetup() {
  return {.chapter = game::level1::Level1Spec(), .room = "rm_spiritsroom", .real = {"mg_mgstash"}};
}

}  // namespace testing_support
