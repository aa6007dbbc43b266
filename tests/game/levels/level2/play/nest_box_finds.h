#pragma once
// The nest box found by clicks: its twelve objects, the casket's opening
// after the last, then the bracelet it holds.
#include <vector>

#include "game/levels/common/ho_scene/ho_task_numbers.h"
#include "game/levels/level2/ho_honest/honest.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> NestBoxFinds() {
  using game::level2::HoHonest;
  std::vector<PlayStep> steps;
  for (int n = 1; n <= HoHonest::kObjectCount; ++n)
    steps.push_back(
        play::Click("spr_honest_" + game::NumberedTask(n), 0.2).Expect(HintExpect::SceneOwn));
  // The casket waits, then opens under the lock.
  steps.push_back(play::Wait(3.0));
  steps.push_back(play::Click(HoHonest::kBracelet, 2.0).Expect(HintExpect::SceneOwn));
  return steps;
}

}  // namespace testing_support::level2_visits
