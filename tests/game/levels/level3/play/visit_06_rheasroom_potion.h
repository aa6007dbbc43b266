#pragma once
// Visit 6, Rhea's room again: the stone of soul opens the boudoir's box
// (the clot of magic, the tweezers), the tweezers free the old bowl, the
// scale base takes both bowls, and the four ingredients on the windowsill
// open the potion game, whose potion gives both prizes.
#include <vector>

#include "game/levels/level3/play/potion_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit06RheasRoomPotion() {
  using namespace play;
  return {
      OpenZone("gzz_rheasroom_boudoir"),
      Drag("inv_stoneofsoul", "obj_boudoir_use_stoneofsoul", 4.0),
      Click("anm_boudoir_clotofmagic", 2.0),
      Click("spr_boudoir_tweezers3", 1.5),
      CloseZone(),
      OpenZone("gzz_rheasroom_bed3"),
      Drag("inv_tweezers3", "obj_bed3_use_tweezers3", 4.0),
      // The bed's last thing closes it.
      Click("spr_bed3_oldbowl", 3.0),
      Click("inv_ipscalebase", 1.5),
      Drag("inv_newbowl3", "obj_ipscalebase_use_newbowl3"),
      Drag("inv_oldbowl", "obj_ipscalebase_use_oldbowl", 4.0),
      Click("spr_ipscalebase_scales", 3.0),
      OpenZone("gzz_rheasroom_windowsillofpotions"),
      Drag("inv_potionrecipe", "obj_windowsillofpotions_use_potionrecipe"),
      Drag("inv_corkedtimelessness", "obj_windowsillofpotions_use_corkedtimelessness"),
      Drag("inv_scales", "obj_windowsillofpotions_use_scales"),
      // The fourth enters the game.
      Drag("inv_blackthornbranch", "obj_windowsillofpotions_use_blackthornbranch", 4.0),
      Solve("the potion", PlayPotion),
      Travel("grm_rheasroom_plunderershall"),
      Travel("grm_plunderershall_mediumsroom3"),
  };
}

}  // namespace testing_support::level3_visits
