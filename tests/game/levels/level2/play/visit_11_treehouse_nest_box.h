#pragma once
// Visit 11, the tree house: the tongs open the cage on the stone wing and
// the claw, the claw splits the bedding on the squirrel and the guard's
// nose, the two figurines open the trunk's lever on the bird's leg, which
// opens the cell door on the nest box, whose bracelet the scene gives;
// the glass parts, the tar and the collectible on the way.
#include <vector>

#include "game/levels/level2/play/nest_box_finds.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit11TreeHouseNestBox() {
  using namespace play;
  // The rope ladder's visit ends inside, past the room's first entry.
  std::vector<PlayStep> steps = {
      OpenZone("gzz_treehouse_stove2"),
      Click("spr_stove2_dentiststongs", 1.5),
      CloseZone(),
      OpenZone("gzz_treehouse_cells2"),
      Drag("inv_dentiststongs", "obj_cells2_use_dentiststongs", 3.0),
      Click("spr_cells2_stonewing", 1.5),
      Click("spr_cells2_sharpclaw", 1.5),
      Click("spr_cells2_stainedglasspart26", 1.5),
      CloseZone(),
      OpenZone("gzz_treehouse_sleepingplace2"),
      Drag("inv_sharpclaw", "obj_sleepingplace2_use_sharpclaw"),
      Click("spr_sleepingplace2_squirrelfigurine", 1.5),
      Click("spr_sleepingplace2_guardsnose", 1.5),
      Click("spr_sleepingplace2_stainedglasspart36", 1.5),
      CloseZone(),
      OpenZone("gzz_treehouse_treetrunk2"),
      Click("spr_treetrunk2_iptar", 1.5),
      Drag("inv_owlfigurine", "obj_treetrunk2_use_owlfigurine"),
      // The second figurine opens the lever after its own animation.
      Drag("inv_squirrelfigurine", "obj_treetrunk2_use_squirrelfigurine", 5.0),
      Click("spr_treetrunk2_birdsleg", 1.5),
      Click("spr_treetrunk2_stainedglasspart46", 1.5),
      CloseZone(),
      // The cell door opens on the nest box; the zone is left for it.
      OpenZone("gzz_treehouse_cells2"),
      Drag("inv_birdsleg", "obj_cells2_use_birdsleg", 3.0),
      Travel("gho_treehouse_honest"),
  };
  for (const PlayStep& s : NestBoxFinds()) steps.push_back(s);
  const std::vector<PlayStep> after = {
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      Click("spr_treehouse_collect", 3.0),
      // The bar can cover the way down: the map goes straight to the crypt.
      OpenMap(),
      TravelByMap("rm_crypt2"),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level2_visits
