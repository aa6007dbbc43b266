#pragma once
// Visit 5, the medium's room: the frog at the fountain and the recipe that
// stops it, the pruner in the blackthorn, the mirror mended from its four
// shards and the all-seeing solution, the first victim's scene with Neil,
// and Rhea's ball on the table, which frees the stone of soul and the corked
// timelessness.
#include <vector>

#include "game/levels/level3/play/first_victim_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit05MediumsRoomToRheasBall() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Click("spr_mediumsroom3_collect", 3.0),
      OpenZone("gzz_mediumsroom3_mediumstable3"),
      Click("spr_mediumstable3_frog", 1.5),
      CloseZone(),
      // The water stops under the lock.
      OpenZone("gzz_mediumsroom3_fountain3"),
      Click("spr_fountain3_potionrecipe", 6.0),
      Drag("inv_frog", "obj_fountain3_use_frog"),
      Click("spr_fountain3_pruner3", 1.5),
      Click("spr_fountain3_mirrorshard34", 2.0),
      Click("spr_fountain3_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_mediumsroom3_blackthorn"),
      Drag("inv_pruner3", "obj_blackthorn_use_pruner3"),
      Click("spr_blackthorn_blackthornbranch", 1.5),
      Click("spr_blackthorn_mirrorshard44", 2.0),
      CloseZone(),
      OpenZone("gzz_mediumsroom3_mirror3"),
      Drag("inv_mirrorshard44", "obj_mirror3_use_mirrorshard44"),
      // The mended mirror closes and opens the scene's gate.
      Drag("inv_allseeingsolution3", "obj_mirror3_use_allseeingsolution", 4.0),
      Travel("gho_mediumsroom3_firstvictim"),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(FirstVictimMoves());
  add({
      OpenZone("gzz_mediumsroom3_mediumstable3"),
      Drag("inv_rheasball", "obj_mediumstable3_use_rheasball", 5.0),
      Click("spr_mediumstable3_stoneofsoul", 1.5),
      Click("spr_mediumstable3_corkedtimelessness", 1.5),
      CloseZone(),
      Travel("grm_mediumsroom3_plunderershall"),
      Travel("grm_plunderershall_rheasroom"),
  });
  return steps;
}

}  // namespace testing_support::level3_visits
