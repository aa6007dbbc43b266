#pragma once
// Visit 15, the broken astral square through the mirror: the opening zoom,
// the dagger, the portal's buckle part taken before the dagger cuts the
// seal, the stick and the cage, the stick on the tree with its piece, and
// the chain and the third buckle part.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit15BrokenAstralSquare() {
  using namespace play;
  return {
      Travel("grm_hideout_brokenastralsquare"),
      // The opening zoom under the lock.
      Wait(4.0),
      Click("spr_brokenastralsquare_astraldagger", 1.5),
      OpenZone("gzz_brokenastralsquare_spiritportal"),
      Click("spr_spiritportal_bookbuckle23", 1.5),
      Drag("inv_astraldagger", "obj_spiritportal_use_astraldagger", 4.0),
      Click("spr_spiritportal_stick", 1.5),
      Click("spr_spiritportal_ipmaterializationcage", 1.5),
      CloseZone(),
      OpenZone("gzz_brokenastralsquare_otherworldlytree"),
      Click("spr_otherworldlytree_collect2", 3.0),
      Drag("inv_stick", "obj_otherworldlytree_use_stick", 4.0),
      Click("spr_otherworldlytree_otherworldchain", 1.5),
      Click("spr_otherworldlytree_bookbuckle33", 1.5),
      CloseZone(),
  };
}

}  // namespace testing_support::levelext_visits
