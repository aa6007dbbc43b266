#pragma once
// The crypt first in a stand-in start, the forest it is reached from real.
#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup Crypt2Setup() {
  return {.chapter = game::level2::Level2Spec(), .room = "rm_crypt2", .real = {"rm_forest2"}};
}

}  // namespace testing_support
