#pragma once
// The sky square first in a stand-in start: a new game begins in it, so its
// first entry runs; every other module of the chapter stands in.
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup SkySquareSetup() {
  return {.chapter = game::level3::Level3Spec(),
          .room = "rm_skysquare"};
}

}  // namespace testing_support
