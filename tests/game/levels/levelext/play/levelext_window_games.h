#pragma once
// The bonus chapter's mini-games as a window plays them, each by a solver
// that reads only the words and shapes drawn.
#include <vector>

#include "game/levels/levelext/play/chalk_looks.h"
#include "game/levels/levelext/play/groups_looks.h"
#include "game/levels/levelext/play/rings_looks.h"
#include "game/levels/levelext/play/sphere_looks.h"
#include "support/chapter/chapter_test_row.h"
#include "support/window/window_hand.h"

namespace testing_support::levelext_visits {

inline std::vector<WindowGame> LevelextWindowGames() {
  return {
      {.game = "mg_mgmagicopening", .solve = WalkChalkFigureByLooking<WindowHand>},
      {.game = "mg_mgthingsofancestors", .solve = TurnRingsByLooking<WindowHand>},
      {.game = "mg_mgrobertssphere", .solve = PlaySphereByLooking<WindowHand>},
      {.game = "mg_mgagatha", .solve = PlayGroupsByLooking<WindowHand>},
  };
}

}  // namespace testing_support::levelext_visits
