#pragma once
// Visit 10, the torture chamber: the hemp and the blade for the guillotine,
// its acid for the interrogation chair, and the iron tongs.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::vector<PlayStep> Visit10ChamberToTongs() {
  using namespace play;
  return {
      Travel("grm_basementcorridor_torturechamber"),
      Click("spr_torturechamber_collect", 3.0),
      OpenZone("gzz_torturechamber_rack"),
      Click("spr_rack_hemp", 1.0),
      CloseZone(),
      OpenZone("gzz_torturechamber_crackinthewall"),
      Click("spr_crackinthewall_guillotine_blade", 1.0),
      CloseZone(),
      OpenZone("gzz_torturechamber_guillotine"),
      Drag("inv_hemp", "obj_guillotine_use_hemp", 5.0),
      Drag("inv_guillotine_blade", "obj_guillotine_use_guillotine_blade", 5.0),
      Click("spr_guillotine_acid", 1.0),
      // The last of the guillotine: it closes on its own.
      Click("spr_guillotine_collect2", 4.0),
      OpenZone("gzz_torturechamber_interrogationchair"),
      Drag("inv_acid", "obj_interrogationchair_use_acid", 5.0),
      Click("spr_interrogationchair_irontongs", 2.0),
      CloseZone(),
  };
}

}  // namespace testing_support::level1_visits
