#pragma once
// Visit 6, the pharmacy again: the seal opens the counter's door, the
// fridge handle opens the small door, the moonflower crushed by the pestle,
// and the diary of care mixing the spirits' treat.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit06PharmacyTreat() {
  using namespace play;
  return {
      OpenZone("gzz_pharmacy_pharmacycounter"),
      Drag("inv_pharmacistsseal", "obj_pharmacycounter_use_pharmacistsseal", 3.0),
      Click("spr_pharmacycounter_fridgehandle", 1.0),
      // Its last items taken, the counter is complete and closes.
      Click("spr_pharmacycounter_submissionballs", 1.5),
      OpenZone("gzz_pharmacy_fridge2"),
      Drag("inv_fridgehandle", "obj_fridge2_use_fridgehandle", 3.0),
      Click("spr_fridge2_moonflower", 1.0),
      Click("spr_fridge2_cream2", 1.5),
      OpenZone("gzz_pharmacy_coctory"),
      Drag("inv_moonflower", "obj_coctory_use_moonflower", 3.0),
      Drag("inv_pestle", "obj_coctory_use_pestle", 5.0),
      Click("spr_coctory_bluepowder", 1.5),
      // The diary: the balls, the powder, then the cream, which mixes and
      // hands over the treat unclicked.
      Click("inv_ipdiaryofcare", 1.0),
      Drag("inv_submissionballs", "obj_ipdiaryofcare_use_submissionballs", 2.0),
      Drag("inv_bluepowder", "obj_ipdiaryofcare_use_bluepowder", 2.0),
      Drag("inv_cream2", "obj_ipdiaryofcare_use_cream2", 5.0),
      Travel("grm_pharmacy_theresasroom"),
  };
}

}  // namespace testing_support::level2_visits
