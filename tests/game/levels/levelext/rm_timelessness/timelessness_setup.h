#pragma once
// The timelessness room first in a stand-in start, on a saved game that has
// just come through the astral ground's exit. The chapter's HUD carries the
// map, whose lock of the astral ground the room's first entry sets.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup TimelessnessSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_timelessness",
          .saved_game = true,
          .reached_by = {"beg_levelext", "opn_castlevillage", "use_ritualweapon"}};
}

}  // namespace testing_support
