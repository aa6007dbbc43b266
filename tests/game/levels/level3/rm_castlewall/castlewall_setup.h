#pragma once
// The castle wall first in a stand-in start: chapter 3's first room, where a
// new game begins with its three-second zoom on the caretaker's place.
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup CastleWallSetup() {
  return {.chapter = game::level3::Level3Spec(),
          .room = "rm_castlewall",
          .entrance = 3.5,
          .reached_by = {"beg_level3", "opn_castlewall"}};
}

// The first entry watched from its first tick.
inline RoomSetup CastleWallFirstTickSetup() {
  RoomSetup setup = CastleWallSetup();
  setup.settle = 0.0;
  return setup;
}

}  // namespace testing_support
