#pragma once
// Visit 1, the village square as chapter 1 leaves the player in it: the
// guard's zoom, the net, the well, the headman's window, the right glove's
// mark and the greetings, the stone, the inscription and the pharmacy's key.
#include <vector>

#include "game/levels/level2/play/inscription_finds.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit01Square() {
  using namespace play;
  std::vector<PlayStep> steps = {
      // The guard's zoom comes in after the square's fade.
      Wait(2.0),
      Video(true),
      OpenZone("gzz_villagesquare_pharmacydoor"),
      Click("spr_pharmacydoor_net2", 1.5),
      CloseZone(),
      OpenZone("gzz_villagesquare_well2"),
      Drag("inv_net2", "obj_well2_use_net2"),
      Click("spr_well2_lockingbar", 1.5),
      Click("spr_well2_leftglove", 1.5),
      Click("spr_well2_hammer2", 1.5),
      Click("spr_well2_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_villagesquare_headmanswindow"),
      Drag("inv_lockingbar", "obj_headmanswindow_use_lockingbar"),
      Click("spr_headmanswindow_ballpen2", 1.5),
      Click("spr_headmanswindow_chisel", 1.5),
      CloseZone(),
      // The right glove: the left one, then the pen, then the mark out.
      Click("inv_iprightglove", 1.0),
      Drag("inv_leftglove", "obj_iprightglove_use_leftglove", 2.0),
      Drag("inv_ballpen2", "obj_iprightglove_use_ballpen2", 2.0),
      Click("spr_iprightglove_submissivemark", 3.0),
      // The greetings play out under the lock.
      Drag("inv_submissivemark", "obj_villagesquare_use_submissivemark", 3.0),
      Video(true),
      // Whichever tool goes second strikes the blow; the zone closes.
      OpenZone("gzz_villagesquare_stone2"),
      Drag("inv_hammer2", "obj_stone2_use_hammer2"),
      Drag("inv_chisel", "obj_stone2_use_chisel", 6.0),
      Travel("gho_villagesquare_hoancientinscription"),
  };
  for (const PlayStep& s : InscriptionFinds()) steps.push_back(s);
  const std::vector<PlayStep> after = {
      // The guard's two phrases find him.
      Talk(2),
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      OpenZone("gzz_villagesquare_pharmacydoor"),
      Drag("inv_pharmacykey", "obj_pharmacydoor_use_pharmacykey", 4.0),
      Travel("grm_villagesquare_pharmacy"),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level2_visits
