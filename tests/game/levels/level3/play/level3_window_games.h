#pragma once
// Chapter 3's mini-games as a window plays them, each by a solver that reads
// only the words and shapes drawn.
#include <vector>

#include "game/levels/level3/play/fight_looks.h"
#include "game/levels/level3/play/potion_looks.h"
#include "game/levels/level3/play/symbol_ring_looks.h"
#include "support/chapter/chapter_test_row.h"
#include "support/window/window_hand.h"

namespace testing_support::level3_visits {

inline std::vector<WindowGame> Level3WindowGames() {
  return {
      {.game = "mg_mgsymbolsmovement", .solve = SolveSymbolRingByLooking<WindowHand>},
      {.game = "mg_mgfight3", .solve = FightByLooking<WindowHand>},
      {.game = "mg_mgpotion", .solve = PlayPotionByLooking},
  };
}

}  // namespace testing_support::level3_visits
