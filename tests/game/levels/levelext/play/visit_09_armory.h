#pragma once
// Visit 9, the armory again: the valve on the chronicle into the things of
// ancestors, the coat of arms on the storage's glass, and the ruler's spirit
// and the ritual weapon with the tower passage.
#include <vector>

#include "game/levels/levelext/play/rings_moves.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit09Armory() {
  using namespace play;
  return {
      Travel("grm_stashofancestors_armory"),
      OpenZone("gzz_armory_kinchronicle"),
      Drag("inv_valve4", "obj_kinchronicle_use_valve4", 4.0),
      Solve("the things of ancestors", PlayRings<PlayRig>),
      OpenZone("gzz_armory_storage"),
      Drag("inv_familycoatofarms", "obj_storage_use_familycoatofarms", 4.0),
      Click("spr_storage_rulersspirit", 1.5),
      // The second leaves for the tower.
      Click("spr_storage_ipritualweapon", 2.0),
      Video(false),
      Wait(3.0),
  };
}

}  // namespace testing_support::levelext_visits
