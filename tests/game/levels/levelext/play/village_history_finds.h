#pragma once
// The village history found by clicks: each note zoomed open and emptied,
// the done note closing by itself, the fifth note's spoon and the second
// spoon it brings, then the completion dialog.
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> VillageHistoryFinds() {
  using Village = game::levelext::HoHovillagehistory;
  std::vector<PlayStep> steps;
  for (int n = 1; n <= Village::kNotes; ++n) {
    steps.push_back(SceneHinted(play::Click(Village::Note(n), 1.0)));
    for (const std::string& task : Village::NoteTasks(n))
      steps.push_back(SceneHinted(play::Click(Village::Object(task), 0.2)));
    // The done note holds the lock for a second, then shrinks.
    steps.push_back(play::Wait(2.0));
  }
  steps.push_back(SceneHinted(play::Click(Village::kSecondObject, 2.0)));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::levelext_visits
