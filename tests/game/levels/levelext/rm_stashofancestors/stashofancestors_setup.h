#pragma once
// The stash of ancestors first in a stand-in start. A new game does not
// start here: every run begins on a saved game standing in the room, reached
// by the private room's transition. The story HUD brings the map, so the
// first entry's locks can be read.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup StashOfAncestorsSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_stashofancestors",
          .saved_game = true,
          .reached_by = {"see_transition"}};
}

}  // namespace testing_support
