#pragma once
// Visit 3, back in the square: the two plaques open the headman's bag, the
// wrench and the ink come out, the wrench frees the well's pendulum.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit03SquarePlaquesToPendulum() {
  using namespace play;
  return {
      OpenZone("gzz_villagesquare_headmanswindow"),
      Drag("inv_handbagslowerplaque", "obj_headmanswindow_use_handbagslowerplaque"),
      Drag("inv_handbagsupperplaque", "obj_headmanswindow_use_handbagsupperplaque", 4.0),
      Click("spr_headmanswindow_adjustablewrench", 1.5),
      Click("spr_headmanswindow_ink2", 1.5),
      // In the story the window never closes by itself.
      CloseZone(),
      OpenZone("gzz_villagesquare_well2"),
      // Its video, its animation, and the pendulum flies into the bar; the
      // well, empty now, closes.
      Drag("inv_adjustablewrench", "obj_well2_use_adjustablewrench", 10.0),
      Travel("grm_villagesquare_pharmacy"),
  };
}

}  // namespace testing_support::level2_visits
