#pragma once
// Visit 11, the timelessness room through the portal: the map's lock, the
// collectible, the pickaxe on the debris with the overlays, the first glass
// piece and the piece, the second glass piece and the overlays on the
// waterfall with its notes, the spider in the portal, and the flute and the
// notes putting the cerberus to sleep.
#include <vector>

#include "support/play/play_map_locks.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit11Timelessness() {
  using namespace play;
  return {
      Travel("grm_astralground_timelessness"),
      CheckMapLocks({.locked = {"astralground"}}),
      Click("spr_timelessness_collect", 3.0),
      OpenZone("gzz_timelessness_portalofdeath"),
      Click("spr_portalofdeath_pickaxe", 1.5),
      Drag("inv_otherworldspider", "obj_portalofdeath_use_otherworldspider", 4.0),
      CloseZone(),
      OpenZone("gzz_timelessness_debris"),
      Drag("inv_pickaxe", "obj_debris_use_pickaxe", 5.0),
      Click("spr_debris_collect2", 3.0),
      Click("spr_debris_overlays", 1.5),
      Click("spr_debris_pieceofglass13", 1.5),
      CloseZone(),
      OpenZone("gzz_timelessness_silverwaterfall"),
      Click("spr_silverwaterfall_pieceofglass23", 1.5),
      Drag("inv_overlays", "obj_silverwaterfall_use_overlays", 4.0),
      Click("spr_silverwaterfall_notes4", 1.5),
      CloseZone(),
      OpenZone("gzz_timelessness_cerberus"),
      Drag("inv_flute4", "obj_cerberus_use_flute4", 5.0),
      Drag("inv_notes4", "obj_cerberus_use_notes4", 6.0),
  };
}

}  // namespace testing_support::levelext_visits
