#pragma once
// The end of visit 12: the lead put together from the four thorns and the
// ceiling hook, the crack in the wall followed point by point with the
// hanging ball, and the outro watched to the switch to chapter 2.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::string CrackPoint(int i) { return "obj_crackinthewall_point_" + std::to_string(i); }

inline std::vector<PlayStep> Visit12LeadCrackOutro() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Click("inv_iplead", 1.0),
      Drag("inv_thorns44", "obj_iplead_use_thorns44", 3.0),
      Drag("inv_ceiling_hook", "obj_iplead_use_ceiling_hook", 4.0),
      Click("spr_iplead_hanging_ball", 2.0),
      OpenZone("gzz_torturechamber_crackinthewall"),
      Drag("inv_hanging_ball", "obj_crackinthewall_use_hanging_ball", 4.0),
  };
  for (int k = 1; k <= 5; ++k) steps.push_back(Click(CrackPoint(k), 0.5));
  steps.push_back(Wait(3.0));
  steps.push_back(Video(false));
  steps.push_back(Wait(2.0));
  return steps;
}

}  // namespace testing_support::level1_visits
