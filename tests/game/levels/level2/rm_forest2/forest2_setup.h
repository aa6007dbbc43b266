#pragma once
// The forest first in a stand-in start, the crypt it leads to real.
#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup Forest2Setup() {
  return {.chapter = game::level2::Level2Spec(), .room = "rm_forest2", .real = {"rm_crypt2"}};
}

}  // namespace testing_support
