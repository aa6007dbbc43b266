#pragma once
// The pharmacy hall first in a stand-in start, the chalk figure real behind
// its door's gate, on a saved game that has come through the castle
// village's water and not yet entered the hall.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup PharmacyHallSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_pharmacyhall",
          .real = {"mg_mgmagicopening"},
          .saved_game = true,
          .reached_by = {"beg_levelext", "opn_castlevillage", "use_water"}};
}

}  // namespace testing_support
