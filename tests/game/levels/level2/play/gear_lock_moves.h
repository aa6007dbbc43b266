#pragma once
// The fridge's gear lock by its three buttons: the presses that line its
// gears up, split where a script stops part-way.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

// The buttons in the order that opens the lock.
inline const std::vector<int>& GearLockPresses() {
  static const std::vector<int> kPresses = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  return kPresses;
}

// Presses [from, to) of the opening order, each under the mini-game frame;
// the last press of the order waits for the ice to melt and the door.
inline std::vector<PlayStep> GearLockSteps(std::size_t from, std::size_t to) {
  const std::vector<int>& presses = GearLockPresses();
  std::vector<PlayStep> steps;
  for (std::size_t i = from; i < to && i < presses.size(); ++i) {
    const double settle = i + 1 == presses.size() ? 6.0 : 0.6;
    steps.push_back(play::Click("obj_fridge2_turn_" + std::to_string(presses[i]), settle)
                        .Expect(HintExpect::MiniGame));
  }
  return steps;
}

}  // namespace testing_support::level2_visits
