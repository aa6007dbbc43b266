#pragma once
// Visit 6, the stash of ancestors after the transition: the map's locks,
// the collectible, the gargoyle and the piece from the chest, the lift and
// the gargoyle on the summoning ground with its ordered search, the
// clothing code on the vestment, the needle and the dart, the marauder put
// to sleep, the key of finds, and the unlocking spell on the exit.
#include <string>
#include <vector>

#include "game/levels/levelext/play/key_of_finds_moves.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "support/play/play_map_locks.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit06StashOfAncestors() {
  using namespace play;
  std::vector<PlayStep> steps = {
      CheckMapLocks(
          {.locked = {"castlevillage", "pharmacyhall", "privateroom"}, .open = {"armory"}}),
      Click("spr_stashofancestors_collect", 3.0),
      OpenZone("gzz_stashofancestors_chest"),
      Click("spr_chest_gargoylefigurine", 1.5),
      Click("spr_chest_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_stashofancestors_summoningground"),
      Drag("inv_lift", "obj_summoningground_use_lift", 5.0),
      // The gargoyle starts the ordered search.
      Drag("inv_gargoylefigurine", "obj_summoningground_use_gargoylefigurine", 4.0),
  };
  for (int k = 1; k <= 6; ++k)
    steps.push_back(Click("spr_summoningground_mho_obj" + std::to_string(k), 1.5)
                        .Expect(HintExpect::MiniPanel));
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add({
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      CloseZone(),
      OpenZone("gzz_stashofancestors_ritualvestment"),
      Drag("inv_clothingcode", "obj_ritualvestment_use_clothingcode"),
  });
  for (int k : {3, 1, 4}) add({Click("obj_ritualvestment_code_" + std::to_string(k), 0.8)});
  add({
      // The lattice's light fades in under the lock.
      Click("obj_ritualvestment_code_2", 3.5),
      Click("spr_ritualvestment_needle", 1.5),
      // The dart shuts the zone; the marauder comes in.
      Click("spr_ritualvestment_soporificdart", 6.0),
      Drag("inv_soporificdart", "obj_stashofancestors_use_soporificdart", 4.0),
      Click("gho_stashofancestors_hosearch", 3.0),
  });
  add(KeyOfFindsMoves());
  add({Drag("inv_unlockingspell", "obj_stashofancestors_use_unlockingspell", 4.0)});
  return steps;
}

}  // namespace testing_support::levelext_visits
