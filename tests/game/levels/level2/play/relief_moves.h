#pragma once
// The relief opened by its arrows: the shortest run of presses from the
// states it shows, found over the arrow table, pressed one by one.
#include <array>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgmovement/mgmovement.h"
#include "support/play/play_rig.h"

namespace testing_support::level2_visits {

// The presses that bring `from` to the solved states; empty when it is
// solved already or cannot be (which the arrow table never allows).
inline std::vector<std::string> ReliefPresses(const game::level2::MovementModel& from) {
  using game::level2::MovementModel;
  using Key = std::array<int, MovementModel::kSegments>;
  const auto key_of = [](const MovementModel& m) {
    Key k{};
    for (int s = 1; s <= MovementModel::kSegments; ++s) k[s - 1] = m.State(s);
    return k;
  };
  std::map<Key, std::vector<std::string>> seen = {{key_of(from), {}}};
  std::queue<MovementModel> open;
  open.push(from);
  while (!open.empty()) {
    const MovementModel at = open.front();
    open.pop();
    const std::vector<std::string> path = seen[key_of(at)];
    if (at.IsWin()) return path;
    for (const game::level2::MovementArrow& arrow : MovementModel::Arrows()) {
      MovementModel next = at;
      next.Apply(next.Plan(arrow.id));
      if (seen.contains(key_of(next))) continue;
      std::vector<std::string> longer = path;
      longer.emplace_back(arrow.id);
      seen.emplace(key_of(next), std::move(longer));
      open.push(next);
    }
  }
  return {};
}

// Each press waits out its move; the last one the opening as well.
template <class Hand>
std::string PlayRelief(Hand& rig) {
  constexpr double kMove = 0.7;
  constexpr double kOpening = 5.5;
  game::World& world = rig.world();
  const auto* game = world.FindAs<game::level2::Mgmovement>("mg_mgmovement");
  if (!game) return "the relief is not on screen";
  const std::vector<std::string> presses = ReliefPresses(game->model());
  if (presses.empty()) return "no run of presses opens the relief";
  for (const std::string& arrow : presses) {
    const std::string name = game::level2::MovementView::Arrow(arrow);
    if (!rig.Click(name)) return name + " does not take the click";
    rig.Wait(kMove);
  }
  rig.Wait(kOpening);
  return rig.IsDone("win_mgmovement") ? "" : "the relief did not open";
}

}  // namespace testing_support::level2_visits
