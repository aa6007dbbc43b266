#pragma once
// The broken astral square first in a stand-in start, with Agatha's game
// real behind its gate, on a saved game standing in it.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup BrokenAstralSquareSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_brokenastralsquare",
          .real = {"mg_mgagatha"},
          .saved_game = true,
          .reached_by = {"beg_levelext"}};
}

}  // namespace testing_support
