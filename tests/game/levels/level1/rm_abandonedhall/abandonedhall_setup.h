#pragma once
// The hall first in a stand-in start, the study it is reached from real.
#include "game/levels/level1/level1_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The hall's entrance sequence.
constexpr double kHallEntrance = 3.0;

inline RoomSetup AbandonedHallSetup() {
  return {.chapter = game::level1::Level1Spec(),
          .room = "rm_abandonedhall",
          .real = {"rm_mediumsstudy"}};
}

}  // namespace testing_support
