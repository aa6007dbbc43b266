#pragma once
// The plunderers' hall first in a stand-in start, on a saved game that the
// castle wall's collapse left there.
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup PlunderersHallSetup() {
  return {.chapter = game::level3::Level3Spec(),
          .room = "rm_plunderershall",
          .saved_game = true,
          .reached_by = {"beg_level3", "opn_castlewall", "use_picklock", "see_collapse",
                         "opn_plunderershall"}};
}

// The same save, the hall not yet opened.
inline RoomSetup PlunderersHallArrivalSetup() {
  RoomSetup setup = PlunderersHallSetup();
  setup.reached_by.pop_back();
  return setup;
}

}  // namespace testing_support
