#pragma once
// Chapter 3's steps that read the screen, played with the window's hand:
// the symbol ring, the fight, the potion, the rooms' runes and stone swap
// from what the window shows alone, the rest by the same solvers as the
// headless run.
#include <optional>
#include <string>

#include "game/levels/level3/play/fight_looks.h"
#include "game/levels/level3/play/immersion_moves.h"
#include "game/levels/level3/play/potion_looks.h"
#include "game/levels/level3/play/runes_by_looking.h"
#include "game/levels/level3/play/runes_moves.h"
#include "game/levels/level3/play/stone_swap_by_looking.h"
#include "game/levels/level3/play/symbol_ring_looks.h"
#include "game/levels/level3/play/symbol_ring_moves.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"

namespace testing_support::level3_visits {

// What the step's play gives, or nothing when the step is not this
// chapter's.
inline std::optional<std::string> Level3WindowAct(const PlayStep& step, WindowHand& hand) {
  if (step.object == "the symbol ring") return SolveSymbolRingByLooking(hand);
  if (step.object == "the potion") return PlayPotionByLooking(hand);
  if (step.object == "the stone's swap game")
    return PlayStoneSwapByLooking(hand, game::level3::GhostlyStoneSwap::kZone,
                                  game::level3::GhostlyStoneSwapModel::kStones);
  if (step.object == "the fight") return FightByLookingThenWait(hand);
  for (int rune = 1; rune <= game::level3::RunesPuzzleModel::kRunes; ++rune)
    if (step.object == RuneStep(rune))
      return LayRuneByLooking(hand, game::level3::RunesPuzzle::kZone,
                              game::level3::RunesPuzzleModel::kRunes, rune);
  for (const ImmersionDrop& drop : ImmersionDrops())
    if (step.object == ImmersionStep(drop)) return DropImmersionEntry(hand, drop.object, drop.onto);
  return std::nullopt;
}

}  // namespace testing_support::level3_visits
