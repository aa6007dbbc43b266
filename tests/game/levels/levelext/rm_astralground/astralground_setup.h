#pragma once
// The astral ground first in a stand-in start, with the map on its HUD so
// that its first entry's locks show; the armory it is reached from and
// Robert's sphere behind its gate real.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup AstralgroundSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_astralground",
          .real = {"rm_armory", "mg_mgrobertssphere"}};
}

}  // namespace testing_support
