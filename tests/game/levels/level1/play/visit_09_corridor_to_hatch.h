#pragma once
// Visit 9, the corridor again: the wooden gear and the stash handle, the
// last portrait and the family history's search, then the hatch ring.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline PlayStep WallFind(int n, double settle = 0.3) {
  return play::Click("spr_hofamilyhistory_obj" + std::to_string(n), settle)
      .Expect(HintExpect::SceneOwn);
}
// A small portrait opens its view, where the object is found.
inline std::vector<PlayStep> WallViewFind(int small, int n) {
  return {play::Click("spr_hofamilyhistory_portrait" + std::to_string(small), 1.5)
              .Expect(HintExpect::SceneOwn),
          WallFind(n, 2.3)};
}

inline std::vector<PlayStep> Visit09CorridorToHatch() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_spiritsroom_basementcorridor"),
      OpenZone("gzz_basementcorridor_fakewall"),
      Drag("inv_woodengear", "obj_fakewall_use_woodengear", 4.0),
      Click("spr_fakewall_stashhandle", 1.0),
      Click("spr_fakewall_thorns24", 2.0),
      CloseZone(),
      OpenZone("gzz_basementcorridor_guardsbench"),
      Drag("inv_stashhandle", "obj_guardsbench_use_stashhandle", 5.0),
      Click("spr_guardsbench_grandfathersportrait", 1.0),
      Click("spr_guardsbench_alcohol", 2.0),
      Travel("gho_basementcorridor_hofamilyhistory"),
      Drag("inv_grandfathersportrait", "obj_hofamilyhistory_use_grandfathersportrait", 4.0),
      // The third of the four thorns lies on the wall.
      Click("spr_hofamilyhistory_thorns34", 1.5).Expect(HintExpect::SceneOwn),
  };
  for (int n : {3, 1, 2, 4, 5, 6, 7, 8, 9, 10}) steps.push_back(WallFind(n));
  steps.push_back(Wait(2.0));
  for (const auto& [small, n] : {std::pair{1, 12}, {2, 11}})
    for (const PlayStep& s : WallViewFind(small, n)) steps.push_back(s);
  const std::vector<PlayStep> after = {
      Wait(2.0),
      WallFind(13, 3.0),
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      Drag("inv_hatchring", "obj_basementcorridor_use_hatchring", 5.0),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level1_visits
