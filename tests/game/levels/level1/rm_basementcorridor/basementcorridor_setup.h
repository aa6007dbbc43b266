#pragma once
// The corridor in the chapter's own start, on a saved game standing in it:
// a new game does not begin here.
#include "game/levels/level1/level1_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline RoomSetup BasementCorridorSetup() {
  return {.chapter = game::level1::Level1Spec(),
          .room = "rm_basementcorridor",
          .start = RoomStart::OwnChapter,
          .settle = 3.0,
          .saved_game = true,
          .reached_by = {"beg_level1", "opn_spiritsroom"},
          .give_without_picture = true,
          .give_settle = 1.5,
          .gone_alpha = -1.0,
          .save_on_quit = true};
}

}  // namespace testing_support
