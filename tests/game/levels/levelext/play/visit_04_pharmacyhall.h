#pragma once
// Visit 4, the pharmacy hall again: the skeleton stand freeing the starfish
// and the protection rune, the cauldron's herbs, claw, starfish and prints,
// the imprint potion, and the spirits bowl's magic food.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit04PharmacyHall() {
  using namespace play;
  return {
      Travel("grm_privateroom_pharmacyhall"),
      OpenZone("gzz_pharmacyhall_humanmodel"),
      Drag("inv_skeletonstand", "obj_humanmodel_use_skeletonstand", 4.0),
      Click("spr_humanmodel_starfish", 1.5),
      // The model's last find closes it.
      Click("spr_humanmodel_protectionrune", 3.0),
      OpenZone("gzz_pharmacyhall_coctorium"),
      Drag("inv_livingherbs", "obj_coctorium_use_livingherbs", 4.0),
      Drag("inv_bloodhoundsclaw", "obj_coctorium_use_bloodhoundsclaw", 4.0),
      Drag("inv_starfish", "obj_coctorium_use_starfish", 4.0),
      Drag("inv_marauderprints", "obj_coctorium_use_marauderprints", 5.0),
      Click("spr_coctorium_imprintpotion", 3.0),
      // The bowl's two parts make the food.
      Click("inv_ipspiritsbowl", 1.5),
      Drag("inv_imprintpotion", "obj_ipspiritsbowl_use_imprintpotion"),
      Drag("inv_offeringforspirit", "obj_ipspiritsbowl_use_offeringforspirit", 5.0),
      Click("spr_ipspiritsbowl_magicfood", 2.0),
  };
}

}  // namespace testing_support::levelext_visits
