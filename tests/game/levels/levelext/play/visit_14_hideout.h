#pragma once
// Visit 14, the hideout again: the toy for the creature with the first
// buckle part and the conductor's jump, then the third glass piece and the
// conductor on the mirror opening the way on.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit14Hideout() {
  using namespace play;
  return {
      Travel("grm_timelessness_hideout"),
      OpenZone("gzz_hideout_creaturecorner"),
      Drag("inv_conductorstoy", "obj_creaturecorner_use_conductorstoy", 4.0),
      // The creature jumps for the buckle; the conductor comes with the jump.
      Click("spr_creaturecorner_bookbuckle13", 5.0),
      CloseZone(),
      OpenZone("gzz_hideout_mirrorofreturn"),
      Drag("inv_pieceofglass33", "obj_mirrorofreturn_use_pieceofglass33", 4.0),
      Drag("inv_conductor", "obj_mirrorofreturn_use_conductor", 6.0),
  };
}

}  // namespace testing_support::levelext_visits
