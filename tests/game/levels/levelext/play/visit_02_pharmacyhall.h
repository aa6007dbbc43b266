#pragma once
// Visit 2, the pharmacy hall from the village: the pharmacist's tweezers,
// the cauldron's note and thistle amulet, the recipe and the bank, the
// spirits bowl, the amulets opening the niche, and the chalk figure on
// Theresa's door with the door scene after it.
#include <vector>

#include "game/levels/levelext/play/chalk_moves.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit02PharmacyHall() {
  using namespace play;
  return {
      Travel("grm_castlevillage_pharmacyhall"),
      Click("obj_pharmacyhall_dlg_pharmacist_talk", 1.0),
      Talk(1),
      OpenZone("gzz_pharmacyhall_coctorium"),
      Drag("inv_medicaltweezers", "obj_coctorium_use_medicaltweezers", 4.0),
      // The note is taken as its big picture closes.
      Click("spr_coctorium_maraudersnote", 1.5),
      Click("spr_coctorium_maraudersnote_big", 2.0).NoHint(),
      Click("spr_coctorium_amuletthistle", 1.5),
      Click("obj_coctorium_clk_recept", 2.0),
      Click("obj_coctorium_clk_bank", 4.0),
      CloseZone(),
      OpenZone("gzz_pharmacyhall_humanmodel"),
      Click("spr_humanmodel_ipspiritsbowl", 2.0),
      Drag("inv_amuletclover", "obj_humanmodel_use_amuletclover", 4.0),
      // The second amulet opens the niche under the lock.
      Drag("inv_amuletthistle", "obj_humanmodel_use_amuletthistle", 5.0),
      Click("spr_humanmodel_chalk4", 1.5),
      Click("obj_humanmodel_offeringforspirit", 1.5),
      CloseZone(),
      OpenZone("gzz_pharmacyhall_theresasdoor"),
      Drag("inv_chalk4", "obj_theresasdoor_use_chalk4", 4.0),
      Solve("the chalk figure", PlayChalkFigure<PlayRig>),
      // Back in the hall, the door opens under the lock.
      Wait(4.0),
  };
}

}  // namespace testing_support::levelext_visits
