#pragma once
// Visit 9, the crypt's first visit: the whistle drives the bats off the
// bas-relief, whose rune, carabiners and diadem are taken; the mask and
// the diadem open the sarcophagus's niche; the collectible.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit09CryptWhistle() {
  using namespace play;
  return {
      OpenZone("gzz_crypt2_stainedglass2"),
      Click("spr_stainedglass2_ultrasoundwhistle", 1.5),
      CloseZone(),
      // The bats fly off and the zone closes by itself.
      OpenZone("gzz_crypt2_basrelief2"),
      Drag("inv_ultrasoundwhistle", "obj_basrelief2_use_ultrasoundwhistle", 8.0),
      OpenZone("gzz_crypt2_basrelief2"),
      Click("spr_basrelief2_memoryrune", 1.5),
      Click("spr_basrelief2_carabiners", 1.5),
      Click("spr_basrelief2_keepersdiadem", 1.5),
      CloseZone(),
      OpenZone("gzz_crypt2_sarcophagus"),
      Drag("inv_keepersmask", "obj_sarcophagus_use_keepersmask", 4.0),
      Drag("inv_keepersdiadem", "obj_sarcophagus_use_keepersdiadem", 5.0),
      Click("spr_sarcophagus_theresasportrait", 1.5),
      Click("spr_sarcophagus_ipoldstairs", 1.5),
      CloseZone(),
      Click("spr_crypt2_collect", 3.0),
      Reload("the crypt with the niche open"),
      Travel("grm_crypt2_forest2"),
  };
}

}  // namespace testing_support::level2_visits
