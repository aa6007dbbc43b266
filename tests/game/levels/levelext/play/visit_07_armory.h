#pragma once
// Visit 7, the armory from the stash: the crest from the ladder, the
// earring and the crest opening the storage's niche with the blood and the
// summoning, the magic sand, the scroll, the needle and the blood on the
// chronicle, its wheel and crystal with the quake, and the wheel on the
// ladder with the twisted key and the cube.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit07Armory() {
  using namespace play;
  return {
      Travel("grm_stashofancestors_armory"),
      OpenZone("gzz_armory_ladder"),
      Click("spr_ladder_rheascrest", 1.5),
      CloseZone(),
      OpenZone("gzz_armory_storage"),
      Click("spr_storage_magicsand", 1.5),
      Drag("inv_rheasearring", "obj_storage_use_rheasearring", 4.0),
      // The second opens the niche under the lock.
      Drag("inv_rheascrest", "obj_storage_use_rheascrest", 6.0),
      Click("spr_storage_ancestorsblood", 1.5),
      Click("spr_storage_iprheassummoning", 1.5),
      CloseZone(),
      OpenZone("gzz_armory_kinchronicle"),
      Drag("inv_scroll4", "obj_kinchronicle_use_scroll4", 4.0),
      Drag("inv_needle", "obj_kinchronicle_use_needle", 6.0),
      // The third opens the scroll with the wheel and the crystal on it.
      Drag("inv_ancestorsblood", "obj_kinchronicle_use_ancestorsblood", 8.0),
      Click("spr_kinchronicle_ladderwheel", 1.5),
      // The second of them shakes the room; the zone closes first.
      Click("spr_kinchronicle_magiccrystal", 10.0),
      OpenZone("gzz_armory_ladder"),
      Drag("inv_ladderwheel", "obj_ladder_use_ladderwheel", 5.0),
      Click("spr_ladder_twistedkey", 1.5),
      // The ladder's last find closes it.
      Click("spr_ladder_disassembledcube", 3.0),
  };
}

}  // namespace testing_support::levelext_visits
