#pragma once
// Chapter 2's steps that read the screen, played with the window's hand:
// the line duel, the relief and the apprentice's stages from what the window
// shows alone.
#include <optional>
#include <string>

#include "game/levels/level2/play/apprentice_by_looking.h"
#include "game/levels/level2/play/apprentice_moves.h"
#include "game/levels/level2/play/line_duel_by_looking.h"
#include "game/levels/level2/play/line_duel_moves.h"
#include "game/levels/level2/play/relief_by_looking.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"

namespace testing_support::level2_visits {

// What the step's play gives, or nothing when the step is not this
// chapter's.
inline std::optional<std::string> Level2WindowAct(const PlayStep& step, WindowHand& hand) {
  if (step.object == "the line duel") {
    // Theresa's lines are drawn at random: one seed keeps the run the same.
    hand.platform().random().Seed(line_duel::kSeed);
    return PlayLineDuelByLooking(hand);
  }
  if (step.object == "the relief") return PlayReliefByLooking(hand);
  for (int stage = 1; stage <= game::level2::kApprenticeStages; ++stage)
    if (step.object == ApprenticeStep(stage))
      return PlayApprenticeStageByLooking(hand, kApprenticeGame);
  return std::nullopt;
}

}  // namespace testing_support::level2_visits
