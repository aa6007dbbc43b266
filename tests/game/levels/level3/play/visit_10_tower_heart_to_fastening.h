#pragma once
// Visit 10, the tower again: the heart of darkness in the stone's hand,
// which frees the frame part and the diamond ring; the frame part on the
// blackboard frees the bottle of oblivion and the whip's fastening.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit10TowerHeartToFastening() {
  using namespace play;
  return {
      OpenZone("gzz_tower_ghostlystone3"),
      Drag("inv_heartofdarkness", "obj_ghostlystone3_use_heartofdarkness", 6.0),
      Click("spr_ghostlystone3_framepart", 1.5),
      // Each zone's last thing closes it.
      Click("spr_ghostlystone3_diamondring", 3.0),
      OpenZone("gzz_tower_mediumsblackboard"),
      Drag("inv_framepart", "obj_mediumsblackboard_use_framepart"),
      Click("spr_mediumsblackboard_bottleofoblivion", 2.0),
      Click("spr_mediumsblackboard_whipfastening", 3.0),
      Travel("grm_tower_skysquare"),
  };
}

}  // namespace testing_support::level3_visits
