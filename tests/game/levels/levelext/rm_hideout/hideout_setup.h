#pragma once
// The hideout first in a stand-in start, on a saved game standing in it:
// the chapter's other rooms and scenes stand in.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

namespace hideout {
inline constexpr const char* kOpened = "opn_hideout";
}  // namespace hideout

inline RoomSetup HideoutSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_hideout",
          .saved_game = true,
          .reached_by = {"beg_levelext"}};
}

}  // namespace testing_support
