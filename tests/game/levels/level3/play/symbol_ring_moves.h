#pragma once
// The symbol ring behind the secret passage, played by clicks on the
// symbols the game shows: the three moves that lay the goal order.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

// Each move: the symbol on the first place, then the one on the second.
template <class Hand>
std::string PlaySymbolRingWith(Hand& rig) {
  using game::level3::SymbolsView;
  static const std::vector<std::pair<int, int>> kMoves = {{3, 6}, {5, 2}, {2, 1}};
  for (const auto& [a, b] : kMoves) {
    game::World& world = rig.world();
    auto* game = world.FindAs<game::level3::Mgsymbolsmovement>("mg_mgsymbolsmovement");
    if (!game) return "the symbol ring is not on screen";
    const std::string first = SymbolsView::ClickSprite(game->model().SymbolAt(a));
    const std::string second = SymbolsView::ClickSprite(game->model().SymbolAt(b));
    if (!rig.Click(first)) return first + " does not take the click";
    rig.Wait(0.05);
    if (!rig.Click(second)) return second + " does not take the click";
    rig.Wait(0.5);
  }
  return "";
}

inline std::string PlaySymbolRing(PlayRig& rig) { return PlaySymbolRingWith(rig); }

}  // namespace testing_support::level3_visits
