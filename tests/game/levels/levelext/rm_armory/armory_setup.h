#pragma once
// The armory first in a stand-in start, the ancestral rings behind its valve
// real.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup ArmorySetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_armory",
          .real = {"mg_mgthingsofancestors"}};
}

}  // namespace testing_support
