#pragma once
// Chapter 1's steps that read the screen, played with the window's hand: the
// two-ring lock and the hex mosaic from what the window shows alone.
#include <optional>
#include <string>

#include "game/levels/level1/play/lock_looks.h"
#include "game/levels/level1/play/stash_looks.h"
#include "game/levels/level1/play/visit_02_hall_to_lock.h"
#include "game/levels/level1/play/visit_06_spirits_to_lattice.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"

namespace testing_support::level1_visits {

// What the step's play gives, or nothing when the step is not this
// chapter's.
inline std::optional<std::string> Level1WindowAct(const PlayStep& step, WindowHand& hand) {
  if (step.object == kLockStep) return PlayLockByLooking(hand);
  if (step.object == kStashStep) return PlayStashByLooking(hand);
  return std::nullopt;
}

}  // namespace testing_support::level1_visits
