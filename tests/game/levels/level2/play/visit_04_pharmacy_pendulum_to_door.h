#pragma once
// Visit 4, the pharmacy again: the pendulum opens the counter's cache, the
// desk prints the inheritance title, the title leads into the apprentice's
// game, whose win opens the door to Theresa's room.
#include <vector>

#include "game/levels/level2/play/apprentice_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit04PharmacyPendulumToDoor() {
  using namespace play;
  std::vector<PlayStep> steps = {
      OpenZone("gzz_pharmacy_pharmacycounter"),
      Drag("inv_pendulum", "obj_pharmacycounter_use_pendulum", 8.0),
      Click("spr_pharmacycounter_paintroller", 1.5),
      Click("spr_pharmacycounter_controllerhandle", 1.5),
      CloseZone(),
      OpenZone("gzz_pharmacy_desk2"),
      Drag("inv_ink2", "obj_desk2_use_ink2"),
      Drag("inv_paintroller", "obj_desk2_use_paintroller"),
      Click("obj_desk2_use_ink2", 3.0),
      Click("obj_desk2_use_paintroller", 3.0),
      Drag("inv_cardboard", "obj_desk2_use_cardboard"),
      // The printed sheet read: the title comes at its close, and the desk,
      // done, closes.
      Click("spr_desk2_note", 1.0),
      Click("spr_desk2_note_big", 2.0),
      Drag("inv_inheritancetitle", "obj_pharmacy_use_inheritancetitle", 5.0),
  };
  for (const PlayStep& s : ApprenticeStages()) steps.push_back(s);
  // Back in the pharmacy the pharmacist opens the door.
  steps.push_back(Wait(4.0));
  steps.push_back(Travel("grm_pharmacy_theresasroom"));
  return steps;
}

}  // namespace testing_support::level2_visits
