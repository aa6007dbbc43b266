#pragma once
// The castle village first in a stand-in start of the bonus chapter: a new
// game opens here under the intro; a saved game stands in it past the intro.
#include "game/levels/levelext/levelext_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The intro's video, with a tick to spare.
constexpr double kVillageIntro = 5.0;
// A cut-scene's video and its end.
constexpr double kVillageVideo = 5.0;

inline RoomSetup CastleVillageSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_castlevillage",
          .entrance = kVillageIntro};
}

// A saved game in the village with these events done past the intro.
inline RoomSetup SavedCastleVillageSetup() {
  RoomSetup setup = CastleVillageSetup();
  setup.saved_game = true;
  setup.reached_by = {"beg_levelext", "opn_castlevillage"};
  return setup;
}

}  // namespace testing_support
