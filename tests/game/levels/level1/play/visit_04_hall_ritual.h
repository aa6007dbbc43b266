#pragma once
// Visit 4, the hall again: the ritual that raises the skeleton, Martha, the
// riddle scene and the skeleton hand in the thickets.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

// The riddle's objects by stage.
inline std::vector<std::vector<int>> RiddleStages() {
  return {{1, 2}, {3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12}};
}

inline std::vector<PlayStep> Visit04HallRitual() {
  using namespace play;
  std::vector<PlayStep> steps = {
      OpenMap(),
      Tutorial(),
      TravelByMap("rm_abandonedhall"),
      OpenZone("gzz_abandonedhall_skeleton"),
      Drag("inv_tilelivingdeath", "obj_skeleton_use_tilelivingdeath", 4.0),
      Drag("inv_chalk", "obj_skeleton_use_chalk", 4.0),
      Drag("inv_livecoal", "obj_skeleton_use_livecoal", 8.0),
      // Martha speaks, then leads into the riddle.
      Talk(1),
      Tutorial(),
  };
  for (const std::vector<int>& stage : RiddleStages())
    for (int n : stage)
      steps.push_back(
          Click("spr_hospiritsvictim_obj" + std::to_string(n), 0.2).Expect(HintExpect::SceneOwn));
  const std::vector<PlayStep> after = {
      Wait(3.0),
      Click("spr_hospiritsvictim_hand_l", 2.0).NoHint(),
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      OpenZone("gzz_abandonedhall_thickets"),
      Drag("inv_skeletonhand", "obj_thickets_use_skeletonhand", 4.0),
      // The file brings the casket's kernel lying with it; the thickets close.
      Click("spr_thickets_file", 2.0),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace testing_support::level1_visits
