#pragma once
// Visit 2, the pharmacy: the pharmacist's first words and the blue
// controller, the red one, the fridge's gear lock by its buttons (a reload
// part-way), the screwdriver, the glasses and the second words.
#include <vector>

#include "game/levels/level2/play/gear_lock_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

// Presses of the gear lock before the reload.
inline constexpr std::size_t kGearLockBeforeReload = 8;

inline std::vector<PlayStep> Visit02PharmacyToGlasses() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Click("obj_pharmacy_dlg_pharmacist1_talk", 1.0),
      Talk(2),
      OpenZone("gzz_pharmacy_pharmacycounter"),
      Click("spr_pharmacycounter_redcontroller", 1.5),
      CloseZone(),
      OpenZone("gzz_pharmacy_coctory"),
      Click("spr_coctory_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_pharmacy_fridge2"),
      Drag("inv_bluecontroller", "obj_fridge2_use_bluecontroller"),
      // The second controller starts the lock under the mini-game frame.
      Drag("inv_redcontroller", "obj_fridge2_use_redcontroller").Expect(HintExpect::Step),
  };
  for (const PlayStep& s : GearLockSteps(0, kGearLockBeforeReload)) steps.push_back(s);
  steps.push_back(Reload("gear lock part-way"));
  steps.push_back(OpenZone("gzz_pharmacy_fridge2").Expect(HintExpect::Step));
  for (const PlayStep& s : GearLockSteps(kGearLockBeforeReload, GearLockPresses().size()))
    steps.push_back(s);
  const std::vector<PlayStep> after = {
      CloseZone(),
      OpenZone("gzz_pharmacy_desk2"),
      Drag("inv_screwdriver2", "obj_desk2_use_screwdriver2", 8.0),
      Click("spr_desk2_glasses2", 1.5),
      CloseZone(),
      Drag("inv_glasses2", "obj_pharmacy_use_glasses2", 3.0),
      Talk(2),
      Travel("grm_pharmacy_villagesquare"),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level2_visits
