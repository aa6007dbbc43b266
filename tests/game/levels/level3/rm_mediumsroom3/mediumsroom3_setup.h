#pragma once
// The medium's room first in a stand-in start, on a saved game past its
// first visit; the tower, the first victim's scene and the potion game
// stand in.
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup MediumsRoom3Setup() {
  return {.chapter = game::level3::Level3Spec(),
          .room = "rm_mediumsroom3",
          .saved_game = true,
          .reached_by = {"beg_level3", "opn_mediumsroom3"}};
}

}  // namespace testing_support
