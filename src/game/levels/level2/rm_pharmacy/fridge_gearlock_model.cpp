/*
 * Adds a button's row of kSteps to the three gears, wrapped to eight positions, and searches the
 * states such presses give from the start, so that a state can be tested for being attainable. The
 * search goes through Pressed itself, so the rules and the check cannot drift apart.
 */
#include "game/levels/level2/rm_pharmacy/fridge_gearlock_model.h"

#include <numbers>
#include <set>
#include <vector>

namespace game::level2 {

namespace {

using State = FridgeGearLockModel::State;

int Wrapped(int position) {
  const int n = FridgeGearLockModel::kPositions;
  // In C++ % keeps the sign of the dividend, so n is added back: -1 becomes 7, and 8 becomes 0.
  return ((position % n) + n) % n;
}

// Every state the presses reach from the start, found once.
const std::set<State>& ReachableStates() {
  static const std::set<State> reached = [] {
    std::set<State> seen = {FridgeGearLockModel::kStart};
    std::vector<State> open = {FridgeGearLockModel::kStart};
    while (!open.empty()) {
      const State at = open.back();
      open.pop_back();
      for (int button = 1; button <= FridgeGearLockModel::kGears; ++button) {
        const State next = FridgeGearLockModel::Pressed(at, button);
        // insert reports true just for a new state, which ends the search although presses lead
        // round in circles.
        if (seen.insert(next).second) open.push_back(next);
      }
    }
    return seen;
  }();
  return reached;
}

}  // namespace

State FridgeGearLockModel::Pressed(const State& state, int button) {
  if (button < 1 || button > kGears) return state;
  State next = state;
  for (int gear = 0; gear < kGears; ++gear)
    next[gear] = Wrapped(state[gear] + kSteps[button - 1][gear]);
  return next;
}

bool FridgeGearLockModel::Reachable(const State& state) {
  return ReachableStates().contains(state);
}

int FridgeGearLockModel::ReachableCount() { return static_cast<int>(ReachableStates().size()); }

double FridgeGearLockModel::Angle(int position) {
  return kTurns[Wrapped(position)] * 2.0 * std::numbers::pi;
}

}  // namespace game::level2
