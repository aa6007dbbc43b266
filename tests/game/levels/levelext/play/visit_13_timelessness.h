#pragma once
// Visit 13, the timelessness room again: the lock in the portal opening
// the eye into the death funnel, the pendant on the debris with the arrows
// and the third glass piece, the compass put together, the map and the
// compass on the waterfall, the path, and the conductor's toy.
#include <vector>

#include "game/levels/levelext/play/death_funnel_finds.h"
#include "game/levels/levelext/play/path_moves.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit13Timelessness() {
  using namespace play;
  // The full bar covers the way back.
  std::vector<PlayStep> steps = ByMapToTheSecondPart("rm_timelessness");
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add({
      OpenZone("gzz_timelessness_portalofdeath"),
      // The eye opens and the passage plays into the scene.
      Drag("inv_lock4", "obj_portalofdeath_use_lock4", 8.0),
  });
  add(DeathFunnelFinds());
  add({
      OpenZone("gzz_timelessness_debris"),
      Drag("inv_diamondpendant", "obj_debris_use_diamondpendant", 4.0),
      Click("spr_debris_magnetizedarrows", 1.5),
      Click("spr_debris_pieceofglass33", 3.0),
      Click("inv_ipcompassbase", 1.5),
      Drag("inv_magnetizedarrows", "obj_ipcompassbase_use_magnetizedarrows", 5.0),
      Drag("inv_flaskofwater", "obj_ipcompassbase_use_flaskofwater", 5.0),
      Click("obj_ipcompassbase_compass", 2.0),
      OpenZone("gzz_timelessness_silverwaterfall"),
      Drag("inv_dungeonmap", "obj_silverwaterfall_use_dungeonmap", 4.0),
      // The second brings up the path.
      Drag("inv_compass", "obj_silverwaterfall_use_compass", 4.0),
      Solve("the silver waterfall's path", PlayPath<PlayRig>),
      Click("obj_silverwaterfall_conductorstoy", 3.0),
  });
  return steps;
}

}  // namespace testing_support::levelext_visits
