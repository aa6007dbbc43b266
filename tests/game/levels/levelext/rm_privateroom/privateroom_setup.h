#pragma once
// The private room first in a stand-in start, on a saved game that has come
// through the pharmacy hall's door and not yet entered the room.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup PrivateRoomSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_privateroom",
          .saved_game = true,
          .reached_by = {"beg_levelext", "opn_castlevillage", "use_water", "opn_pharmacyhall",
                         "use_chalk4", "win_mgmagicopening", "see_opendoorprivateroom"}};
}

}  // namespace testing_support
