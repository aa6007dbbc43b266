#pragma once
// Visit 8, the spirits room again: the organ's melody played key by key,
// and the crown set up in the ritual trap.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

// The melody's keys in order.
inline std::vector<int> OrganMelody() { return {2, 6, 7, 9, 3}; }

inline std::vector<PlayStep> Visit08SpiritsOrganCrown() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_basementcorridor_spiritsroom"),
      OpenZone("gzz_spiritsroom_organ"),
      Drag("inv_notes", "obj_organ_use_notes", 4.0),
      Drag("inv_whitekey", "obj_organ_use_whitekey", 4.0),
  };
  for (int key : OrganMelody())
    steps.push_back(
        Click("spr_mmg_music_key" + std::to_string(key), 0.7).Expect(HintExpect::MiniGame));
  const std::vector<PlayStep> after = {
      Wait(3.0),
      Click("spr_organ_crownpommel", 1.0),
      Click("spr_organ_collect2", 4.0),
      OpenZone("gzz_spiritsroom_ritualtrap"),
      Drag("inv_crownpetal", "obj_ritualtrap_use_crownpetal", 5.0),
      Drag("inv_crownpommel", "obj_ritualtrap_use_crownpommel", 5.0),
      Click("spr_ritualtrap_silverneedle", 2.0),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level1_visits
