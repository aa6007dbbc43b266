#pragma once
// Rhea's room first in a stand-in start, on a saved game past its first visit.
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup RheasRoomSetup() {
  return {.chapter = game::level3::Level3Spec(),
          .room = "rm_rheasroom",
          .saved_game = true,
          .reached_by = {"beg_level3", "opn_rheasroom"}};
}

}  // namespace testing_support
