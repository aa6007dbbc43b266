#pragma once
// Visit 12, the torture chamber again, so far: the iron beam on the rack,
// the valve on the chair, and the turning mechanism played to its rewards.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

// The elements clicked from the start positions 3, 1, 2: 3 3 3 lights the
// first sign, 2 1 1 the second, 1 2 2 the third.
inline std::vector<int> MechanismClicks() { return {2, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3}; }

inline std::vector<PlayStep> Visit12ChamberMechanism() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_basementcorridor_torturechamber"),
      OpenZone("gzz_torturechamber_rack"),
      Drag("inv_ironbeam", "obj_rack_use_ironbeam", 5.0),
      Click("spr_rack_valve", 1.0),
      Click("spr_rack_thorns44", 2.0),
      OpenZone("gzz_torturechamber_interrogationchair"),
      // The valve's use leads into the turning mechanism.
      Drag("inv_valve", "obj_interrogationchair_use_valve", 6.0),
  };
  for (int element : MechanismClicks())
    steps.push_back(
        Click("spr_mgturningmechanism_elem_" + std::to_string(element) + "_button", 0.55)
            .Expect(HintExpect::MiniGame));
  steps.push_back(Wait(4.0));
  // The hook takes the glove along and leads back to the chamber.
  steps.push_back(Click("spr_mgturningmechanism_ceiling_hook", 2.5));
  return steps;
}

}  // namespace testing_support::level1_visits
