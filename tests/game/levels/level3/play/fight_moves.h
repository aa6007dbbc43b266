#pragma once
// The fight with the ghost by clicks: each ring turned until it shows the
// symbol's combination, then the symbol struck; the four of the first
// level, the one of the second, then the final strike.
#include <string>

#include "game/levels/level3/mg_mgfight3/mgfight3.h"
#include "support/play/play_rig.h"

namespace testing_support::level3_visits {

template <class Hand>
std::string StrikeWith(Hand& rig, const game::level3::FightModel::Combination& to, int level,
                       int symbol, double wait) {
  using Model = game::level3::FightModel;
  using View = game::level3::FightView;
  for (int k = 1; k <= Model::kRings; ++k)
    for (int turns = 0;; ++turns) {
      game::World& world = rig.world();
      auto* game = world.FindAs<game::level3::Mgfight3>("mg_mgfight3");
      if (!game) return "the fight is not on screen";
      if (game->model().State().button[static_cast<std::size_t>(k - 1)] == to[static_cast<std::size_t>(k - 1)])
        break;
      if (turns > Model::kSigns || !rig.Click(View::Ring(k))) return View::Ring(k) + " does not turn";
      rig.Wait(0.3);
    }
  if (!rig.Click(View::Symbol(level, symbol))) return View::Symbol(level, symbol) + " takes no strike";
  rig.Wait(wait);
  return "";
}

template <class Hand>
std::string PlayFightWith(Hand& rig) {
  using Model = game::level3::FightModel;
  for (int i = 1; i <= 4; ++i)
    if (const std::string fault =
            StrikeWith(rig, Model::kLevel1[static_cast<std::size_t>(i - 1)], 1, i, i == 4 ? 3.2 : 0.5);
        !fault.empty())
      return fault;
  if (const std::string fault = StrikeWith(rig, Model::kLevel2, 2, 1, 3.2); !fault.empty())
    return fault;
  if (!rig.Click(game::level3::FightView::kFinal)) return "the final strike takes no click";
  rig.Wait(8.0);
  return "";
}

inline std::string PlayFight(PlayRig& rig) { return PlayFightWith(rig); }

}  // namespace testing_support::level3_visits
