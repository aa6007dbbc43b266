#pragma once
// The plunderers' story found by clicks: each picture's two objects, the
// change to the next under the lock, then the caretaker's words and the
// completion dialog.
#include <vector>

#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> PlunderersStoryFinds() {
  using Story = game::level3::HoHoplunderersstory;
  std::vector<PlayStep> steps;
  for (int k = 1; k <= Story::kPictures; ++k) {
    steps.push_back(play::Click(Story::Object(2 * k - 1), 0.1).Expect(HintExpect::SceneOwn));
    steps.push_back(play::Click(Story::Object(2 * k), 0.5).Expect(HintExpect::SceneOwn));
    // The next picture comes in under the lock.
    if (k < Story::kPictures) steps.push_back(play::Wait(3.5));
  }
  steps.push_back(play::Talk(1));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::level3_visits
