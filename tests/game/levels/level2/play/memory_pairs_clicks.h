#pragma once
// The memory pairs played by clicks: each pair's two clouds in turn, then
// the final object and the scene's closing button.
#include <string>
#include <vector>

#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/ho_hosubmission/submission_clouds.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> MemoryPairsClicks() {
  using game::level2::CloudHalf;
  std::vector<PlayStep> steps;
  for (const char* task : game::level2::kPairTasks)
    for (int half : {1, 2})
      steps.push_back(play::Click(CloudHalf{task, half}.Area(), 0.5).Expect(HintExpect::SceneOwn));
  // The monster gives in; its final object takes the click a moment later.
  steps.push_back(play::Wait(1.0));
  steps.push_back(
      play::Click(game::level2::HoHosubmission::kFinalObject, 2.0).Expect(HintExpect::SceneOwn));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::level2_visits
