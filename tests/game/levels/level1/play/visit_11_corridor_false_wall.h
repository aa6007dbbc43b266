#pragma once
// Visit 11, the corridor again: the iron tongs open the false wall's search
// (a reload halfway), the spell of presence made, and the iron beam.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline PlayStep WallSearchFind(int n) {
  return play::Click("spr_fakewall_obj" + std::to_string(n), 1.5).Expect(HintExpect::MiniPanel);
}

inline std::vector<PlayStep> Visit11CorridorFalseWall() {
  using namespace play;
  return {
      Travel("grm_torturechamber_basementcorridor"),
      OpenZone("gzz_basementcorridor_fakewall"),
      Drag("inv_irontongs", "obj_fakewall_use_irontongs", 5.0),
      WallSearchFind(1),
      WallSearchFind(2),
      WallSearchFind(3),
      Reload("corridor with three of the false wall's six objects found"),
      OpenZone("gzz_basementcorridor_fakewall"),
      WallSearchFind(4),
      WallSearchFind(5),
      WallSearchFind(6),
      Wait(2.5),
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      // The spell of presence: its three parts, then the result taken out.
      Click("inv_ipspellofpresence", 1.0),
      Drag("inv_alcohol", "obj_ipspellofpresence_use_alcohol", 2.0),
      Drag("inv_silverneedle", "obj_ipspellofpresence_use_silverneedle", 2.0),
      Drag("inv_landmap", "obj_ipspellofpresence_use_landmap", 2.0),
      Click("spr_ipspellofpresence_eternalpresence", 2.0),
      OpenZone("gzz_basementcorridor_undergroundriver"),
      Drag("inv_eternalpresence", "obj_undergroundriver_use_eternalpresence", 8.0),
      Click("spr_undergroundriver_ironbeam", 2.0),
  };
}

}  // namespace testing_support::level1_visits
