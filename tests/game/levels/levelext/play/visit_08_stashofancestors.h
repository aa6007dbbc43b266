#pragma once
// Visit 8, the stash again: the twisted key on the chest with the corners
// and the king's crown, the summoning put together and its three clicks,
// the soul summoning spell on the ground and Rhea's dialogue with the
// queen's crown, and both crowns on the vestment freeing the valve.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit08StashOfAncestors() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_armory_stashofancestors"),
      OpenZone("gzz_stashofancestors_chest"),
      Drag("inv_twistedkey", "obj_chest_use_twistedkey", 4.0),
      Click("spr_chest_corners", 1.5),
      // The chest's last find closes it.
      Click("spr_chest_crownofking", 3.0),
      Click("inv_iprheassummoning", 1.5),
      Drag("inv_corners", "obj_iprheassummoning_use_corners", 5.0),
      Drag("inv_disassembledcube", "obj_iprheassummoning_use_disassembledcube", 5.0),
      Drag("inv_magiccrystal", "obj_iprheassummoning_use_magiccrystal", 5.0),
  };
  for (int n = 1; n <= 3; ++n)
    steps.push_back(Click("obj_iprheassummoning_clk_rheassummoning" + std::to_string(n), 2.0));
  const std::vector<PlayStep> rest = {
      Click("obj_iprheassummoning_soulsummoningspell", 2.0),
      OpenZone("gzz_stashofancestors_summoningground"),
      Drag("inv_soulsummoningspell", "obj_summoningground_use_soulsummoningspell", 4.0),
      Talk(2),
      // The ground's last step closes it.
      Wait(3.0),
      OpenZone("gzz_stashofancestors_ritualvestment"),
      Drag("inv_crownofking", "obj_ritualvestment_use_crownofking"),
      // The second frees the valve under the lock.
      Drag("inv_crownofqueen", "obj_ritualvestment_use_crownofqueen", 5.0),
      // The vestment's last find closes it.
      Click("spr_ritualvestment_valve4", 3.0),
  };
  steps.insert(steps.end(), rest.begin(), rest.end());
  return steps;
}

}  // namespace testing_support::levelext_visits
