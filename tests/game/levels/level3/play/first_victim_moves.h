#pragma once
// The first victim's floating objects, each dragged onto its silhouette's
// place in the scene's order, after Neil's two phrases; then the completion
// dialog.
#include <vector>

#include "game/levels/level3/ho_firstvictim/firstvictim.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> FirstVictimMoves() {
  using Victim = game::level3::HoFirstvictim;
  std::vector<PlayStep> steps = {play::Talk(2), play::Wait(1.0)};
  for (const std::string& task : Victim::Tasks())
    steps.push_back(
        play::Move(Victim::Floating(task), Victim::Place(task), 0.8).Expect(HintExpect::SceneOwn));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::level3_visits
