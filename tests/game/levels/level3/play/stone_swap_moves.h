#pragma once
// The ghostly stone's swap game by clicks: for each position in turn, the
// stone that belongs there clicked, then the one standing there, until
// every stone is home.
#include <string>

#include "game/levels/level3/rm_tower/tower.h"
#include "support/play/play_rig.h"

namespace testing_support::level3_visits {

template <class Hand>
std::string PlayStoneSwapWith(Hand& rig) {
  using game::level3::GhostlyStoneSwap;
  using Model = game::level3::GhostlyStoneSwapModel;
  game::World& world = rig.world();
  auto* tower = world.FindAs<game::level3::Tower>(game::level3::Tower::kRoom);
  if (!tower) return "the tower is not on screen";
  for (int position = 1; position <= Model::kStones; ++position) {
    const Model::Order& order = tower->Swap().Model().order;
    if (order[static_cast<std::size_t>(position - 1)] == position) continue;
    int there = 0;
    for (int s = 1; s <= Model::kStones; ++s)
      if (order[static_cast<std::size_t>(s - 1)] == position) there = s;
    for (int stone : {position, there}) {
      if (!rig.Click(GhostlyStoneSwap::Stone(stone)))
        return GhostlyStoneSwap::Stone(stone) + " does not take the click";
      rig.Wait(0.2);
    }
    rig.Wait(GhostlyStoneSwap::kMoveSeconds + 0.5);
  }
  return tower->Swap().Model().Solved() ? "" : "the stones are not home";
}

inline std::string PlayStoneSwap(PlayRig& rig) { return PlayStoneSwapWith(rig); }

}  // namespace testing_support::level3_visits
