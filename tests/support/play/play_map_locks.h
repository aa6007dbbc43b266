/*
 * Builds a play step that looks up the map module in the rig's world and compares room locks with
 * the wanted ones, stopping at the first mismatch.
 */
#pragma once
// The map's locks where the story sets them: the rooms behind the player
// locked, the ones named open.
#include <string>
#include <vector>

#include "game/interface/int_map_impl/map_look.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::play {

// A room in neither list is not checked.
struct MapLocks {
  std::vector<std::string> locked = {};
  std::vector<std::string> open = {};
};

inline PlayStep CheckMapLocks(MapLocks locks) {
  return play::Solve(
      "the map's locks",
      [locks](PlayRig& rig) -> std::string {
        // The lists are captured by value, since the step runs after CheckMapLocks has returned.
        auto* map = rig.world().FindAs<game::MapLook>(game::MapLook::kName);
        if (!map) return "no map";
        for (const auto& [rooms, want] :
             {std::pair{locks.locked, true}, std::pair{locks.open, false}})
          for (const std::string& room : rooms) {
            const game::MapRoomState* state = map->Room(room);
            if (!state) return room + " is not on the map";
            // A room listed in open whose lock is true yields "<room> is locked".
            if (state->lock != want) return room + (want ? " is not locked" : " is locked");
          }
        return "";
      },
      HintExpect::None);
}

}  // namespace testing_support::play
