#pragma once
// The square first in a stand-in start, with the inscription's scene real; a
// saved game stands in it past the guard's zoom.
#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// A scene video and its fade.
constexpr double kSquareVideo = 5.0;

inline RoomSetup VillageSquareSetup() {
  return {.chapter = game::level2::Level2Spec(),
          .room = "rm_villagesquare",
          .real = {"ho_hoancientinscription"},
          .reached_by = {"beg_level2", "opn_villagesquare", "see_zoomguard"}};
}

}  // namespace testing_support
