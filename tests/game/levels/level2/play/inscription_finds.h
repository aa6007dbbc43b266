#pragma once
// The ancient inscription found by clicks: each board's words in the order
// of its riddle, the board left to break before the next.
#include <vector>

#include "game/levels/level2/ho_hoancientinscription/inscription_stages.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> InscriptionFinds() {
  std::vector<PlayStep> steps;
  for (int stage = 1; stage <= game::level2::kInscriptionBoards; ++stage) {
    for (const std::string& task : game::level2::StageTasks(stage))
      steps.push_back(
          play::Click(game::level2::InscriptionSprite(task), 0.2).Expect(HintExpect::SceneOwn));
    // Its second, then the break under the lock.
    steps.push_back(play::Wait(4.2));
  }
  return steps;
}

}  // namespace testing_support::level2_visits
