#pragma once
// Chapter 1's mini-games on the mini-game rig: the rooms that hold their
// gates, the room the small chapter starts in, and the walkthrough rows of
// the games' wins and what they give.
#include "game/levels/level1/level1_table.h"
#include "support/scenes/mini_game_rig.h"

namespace testing_support {

inline MiniGameChapterRows Level1GameRows() {
  return {.spec = game::level1::Level1Spec(),
          .start_room = "rm_abandonedhall",
          .owners = {{"rm_abandonedhall", "mglock"},
                     {"rm_spiritsroom", "mgstash"},
                     {"rm_torturechamber", "mgturningmechanism"}},
          .rows = {{"win_mglock", "rm_abandonedhall"},
                   {"win_mgstash", "rm_spiritsroom"},
                   {"get_lockelement33", "rm_spiritsroom"},
                   {"get_ipspellofpresence", "rm_spiritsroom"},
                   {"win_mgturningmechanism", "rm_torturechamber"},
                   {"get_ceiling_hook", "rm_torturechamber"},
                   {"get_ipglove", "rm_torturechamber"}}};
}

}  // namespace testing_support
