#pragma once
// Visit 12, the hideout past the cerberus: the collectible, the latch from
// the mirror into the oven with the piece, the key and the compass base,
// the library's eyes, the map and the key on the cabinet, the lock and the
// flask waking the book, the thread, and the creature corner's note.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit12Hideout() {
  using namespace play;
  return {
      Travel("grm_timelessness_hideout"),
      Click("spr_hideout_collect", 3.0),
      OpenZone("gzz_hideout_mirrorofreturn"),
      Click("spr_mirrorofreturn_latch4", 1.5),
      CloseZone(),
      OpenZone("gzz_hideout_oven"),
      Click("spr_oven_collect2", 3.0),
      Drag("inv_latch4", "obj_oven_use_latch4", 4.0),
      Click("spr_oven_cabinetkey", 1.5),
      // The oven's last find closes it.
      Click("spr_oven_ipcompassbase", 3.0),
      // The eyes open at the library's first opening.
      OpenZone("gzz_hideout_chainedlibrary").Settle(4.0),
      Click("spr_chainedlibrary_dungeonmap", 1.5),
      Drag("inv_cabinetkey", "obj_chainedlibrary_use_cabinetkey", 4.0),
      Click("spr_chainedlibrary_lock4", 1.5),
      // The second wakes the book.
      Click("spr_chainedlibrary_flaskofwater", 8.0),
      CloseZone(),
      OpenZone("gzz_hideout_creaturecorner"),
      Click("spr_creaturecorner_guidingthread", 1.5),
      Click("obj_creaturecorner_clk_creaturecornernote", 3.0),
      CloseZone(),
  };
}

}  // namespace testing_support::levelext_visits
