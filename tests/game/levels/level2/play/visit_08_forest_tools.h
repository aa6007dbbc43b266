#pragma once
// Visit 8, the forest: the spade and the moss, the secateurs put together,
// the thorns cut for the staff and the soul-summoning item, the first
// summoning, and the staff opening the crypt.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit08ForestTools() {
  using namespace play;
  return {
      OpenZone("gzz_forest2_cryptentrance2"),
      Click("spr_cryptentrance2_spade2", 1.0),
      CloseZone(),
      OpenZone("gzz_forest2_summonplatform"),
      Click("spr_summonplatform_stainedglasspart16", 1.0),
      Drag("inv_spade2", "obj_summonplatform_use_spade2"),
      Click("spr_summonplatform_secateursblade", 1.0),
      Click("spr_summonplatform_keepersmask", 1.0),
      CloseZone(),
      // The secateurs: the bolts and the blade on the handle.
      Click("inv_ipsecateurshandle", 1.0),
      Drag("inv_bolts", "obj_ipsecateurshandle_use_bolts", 2.0),
      Drag("inv_secateursblade", "obj_ipsecateurshandle_use_secateursblade", 2.0),
      Click("spr_ipsecateurshandle_secateurs", 3.0),
      OpenZone("gzz_forest2_graves"),
      Drag("inv_secateurs", "obj_graves_use_secateurs", 4.0),
      Click("spr_graves_staff2", 1.5),
      Click("spr_graves_soulsummoning", 1.5),
      Click("spr_graves_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_forest2_summonplatform"),
      Drag("inv_soulsummoning", "obj_summonplatform_use_soulsummoning"),
      CloseZone(),
      OpenZone("gzz_forest2_cryptentrance2"),
      // The entrance's last find: the zone closes by itself.
      Drag("inv_staff2", "obj_cryptentrance2_use_staff2", 4.0),
      Travel("grm_forest2_crypt2"),
  };
}

}  // namespace testing_support::level2_visits
