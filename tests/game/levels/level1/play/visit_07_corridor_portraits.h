#pragma once
// Visit 7, the basement corridor: the detective's token on the guards'
// bench, the magnet in the river, and two portraits hung in the family
// history.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::vector<PlayStep> Visit07CorridorPortraits() {
  using namespace play;
  return {
      Travel("grm_spiritsroom_basementcorridor"),
      OpenZone("gzz_basementcorridor_fakewall"),
      Click("spr_fakewall_detectivestoken", 1.0),
      CloseZone(),
      OpenZone("gzz_basementcorridor_guardsbench"),
      Drag("inv_detectivestoken", "obj_guardsbench_use_detectivestoken", 6.0),
      Click("spr_guardsbench_raysportrait", 1.0),
      Click("spr_guardsbench_magnet", 1.0),
      Click("spr_guardsbench_thorns14", 2.0),
      Click("spr_guardsbench_collect2", 4.0),
      CloseZone(),
      OpenZone("gzz_basementcorridor_undergroundriver"),
      // The magnet draws up the white key and the ancestor's portrait.
      Drag("inv_magnet", "obj_undergroundriver_use_magnet", 6.0),
      Click("spr_undergroundriver_crownpetal", 1.0),
      CloseZone(),
      Travel("gho_basementcorridor_hofamilyhistory"),
      Drag("inv_raysportrait", "obj_hofamilyhistory_use_raysportrait", 4.0),
      Drag("inv_ancestorsportrait", "obj_hofamilyhistory_use_ancestorsportrait", 4.0),
      Travel("grm_hofamilyhistory_basementcorridor"),
  };
}

}  // namespace testing_support::level1_visits
