#pragma once
// The pharmacy first in a stand-in start, the chapter's scenes real as its
// items' drops name them, on a saved game past its first visit.
#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup PharmacySetup() {
  return {.chapter = game::level2::Level2Spec(),
          .room = "rm_pharmacy",
          .real = {"ho_honest", "ho_hosubmission", "ho_hoancientinscription"},
          .saved_game = true,
          .reached_by = {"beg_level2", "opn_villagesquare", "opn_pharmacy"}};
}

}  // namespace testing_support
