#pragma once
// Visit 3, the private room behind Theresa's door: the scroll case's
// collectible, the dresser handle under the carpet, the note on the chest
// taking the guard rune along, the symbol, the handle and the box's four
// steps, the master key opening the waist bag, and the veil spell on the
// wardrobe with the claw and the stand behind it.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit03PrivateRoom() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_pharmacyhall_privateroom"),
      OpenZone("gzz_privateroom_scrolls"),
      Click("spr_scrolls_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_privateroom_undercarpet"),
      Click("spr_undercarpet_dresserhandle", 1.5),
      CloseZone(),
      OpenZone("gzz_privateroom_chestofdrawers"),
      Drag("inv_maraudersnote", "obj_chestofdrawers_use_maraudersnote", 4.0),
      Click("obj_chestofdrawers_clk_symbol", 2.0),
      Drag("inv_dresserhandle", "obj_chestofdrawers_use_dresserhandle", 4.0),
  };
  for (int n = 1; n <= 4; ++n) steps.push_back(Click("obj_chestofdrawers_clk_box", 2.5));
  const std::vector<PlayStep> rest = {
      Click("spr_chestofdrawers_masterkey", 1.5),
      // The chest's last find closes it.
      Click("spr_chestofdrawers_marauderprints", 3.0),
      // The bag's two spells, each taken out of its window.
      Click("inv_ipwaistbag", 1.5),
      Drag("inv_masterkey", "obj_ipwaistbag_use_masterkey", 5.0),
      // The window stays open on the second.
      Click("spr_ipwaistbag_veilspell", 2.0),
      Click("spr_ipwaistbag_livingherbs", 2.0),
      OpenZone("gzz_privateroom_otherworldlywarbrobe"),
      Drag("inv_veilspell", "obj_otherworldlywarbrobe_use_veilspell", 5.0),
      Click("spr_otherworldlywarbrobe_bloodhoundsclaw", 1.5),
      Click("spr_otherworldlywarbrobe_skeletonstand", 1.5),
      CloseZone(),
  };
  steps.insert(steps.end(), rest.begin(), rest.end());
  return steps;
}

}  // namespace testing_support::levelext_visits
