#pragma once
// Visit 6, the spirits room: the ritual trap, the lattice door's sword, the
// wall mosaic that opens the stash, the hex mosaic played to its rewards,
// and the lock element that opens the lattice door.
#include <string>
#include <vector>

#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level1_visits {

// The step that plays the mosaic; at a window it is played from the screen.
inline constexpr const char* kStashStep = "the hex mosaic";

// Each movable tile turned upright on the rotator, then laid on its cell;
// the turns a tile needs follow from its start angle.
inline std::string PlayStash(PlayRig& rig) {
  using game::level1::MgstashModel;
  const MgstashModel start;
  for (int i = 1; i <= MgstashModel::kTiles; ++i) {
    if (MgstashModel::Fixed(i)) continue;
    const std::string tile = "spr_mgstash_item" + std::to_string(i);
    const int turns = start.Step(i) == MgstashModel::kUpright ? 0 : start.Step(i);
    for (int t = 0; t < turns; ++t)
      if (!rig.Drop(tile, "obj_mgstash_rotate", 0.5)) return tile + " is not dragged";
    if (!rig.Drop(tile, "obj_mgstash_use_item" + std::to_string(i), 0.5))
      return tile + " is not dragged";
  }
  return "";
}

inline std::vector<PlayStep> Visit06SpiritsToLattice() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Click("spr_spiritsroom_collect", 3.0),
      OpenZone("gzz_spiritsroom_wallmosaic"),
      Click("spr_wallmosaic_oakum", 1.0),
      CloseZone(),
      OpenZone("gzz_spiritsroom_ritualtrap"),
      Drag("inv_oakum", "obj_ritualtrap_use_oakum", 4.0),
      Drag("inv_monocle", "obj_ritualtrap_use_monocle", 4.0),
      Click("spr_ritualtrap_brokensword", 1.0),
      Click("spr_ritualtrap_flatstone", 1.0),
      Click("spr_ritualtrap_lockelement23", 1.0),
      CloseZone(),
      OpenZone("gzz_spiritsroom_doorlattice"),
      Drag("inv_brokensword", "obj_doorlattice_use_brokensword", 5.0),
      CloseZone(),
      OpenZone("gzz_spiritsroom_wallmosaic"),
      Drag("inv_graterod", "obj_wallmosaic_use_graterod", 4.0),
      // The wall opens onto the stash, which starts at once.
      Drag("inv_flatstone", "obj_wallmosaic_use_flatstone", 5.0),
  };
  steps.push_back(Solve(kStashStep, PlayStash));
  const std::vector<PlayStep> after = {
      Wait(2.0),
      // Won, the stash shows its rewards and the hint button again.
      Click("spr_mgstash_lockelement33", 0.5),
      Click("spr_mgstash_ipspellofpresence", 2.5),
      OpenZone("gzz_spiritsroom_doorlattice"),
      Drag("inv_lockelement33", "obj_doorlattice_use_lockelement33", 5.0),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level1_visits
