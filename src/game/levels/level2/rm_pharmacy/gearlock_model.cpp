/*
 * Holds the rules of the three gears together with their saved form: presses wrap round eight
 * positions, a search from the start collects what they can reach, and FromSaved accepts a list
 * just when that search contains it.
 */
#include "game/levels/level2/rm_pharmacy/gearlock_model.h"

#include <nlohmann/json.hpp>

#include <numbers>
#include <set>
#include <vector>

namespace game::level2 {

namespace {

using State = GearLockModel::State;

int Wrapped(int position) {
  const int n = GearLockModel::kPositions;
  return ((position % n) + n) % n;
}

// Every state the presses reach from the start, found once.
const std::set<State>& ReachableStates() {
  // Built on the first call and then kept. Presses 1 and 3 add up to {2, 0, 0}, and the other
  // pairs do the same for the other gears, so the search ends at the 128 of 512 states whose gears
  // are all even or all odd.
  static const std::set<State> reached = [] {
    std::set<State> seen = {GearLockModel::kStart};
    std::vector<State> open = {GearLockModel::kStart};
    while (!open.empty()) {
      const State at = open.back();
      open.pop_back();
      for (int button = 1; button <= GearLockModel::kGears; ++button) {
        const State next = GearLockModel::Pressed(at, button);
        if (seen.insert(next).second) open.push_back(next);
      }
    }
    return seen;
  }();
  return reached;
}

}  // namespace

State GearLockModel::Pressed(const State& state, int button) {
  // Guards the row index button - 1. From {0, 0, 0} button 1 gives {1, 1, 7}.
  if (button < 1 || button > kGears) return state;
  State next = state;
  for (int gear = 0; gear < kGears; ++gear)
    next[gear] = Wrapped(state[gear] + kSteps[button - 1][gear]);
  return next;
}

bool GearLockModel::Reachable(const State& state) { return ReachableStates().contains(state); }

int GearLockModel::ReachableCount() { return static_cast<int>(ReachableStates().size()); }

double GearLockModel::Angle(int position) {
  // Wrapping keeps the index inside the table: -1 reads position 7, about 5.65 radians.
  return kTurns[Wrapped(position)] * 2.0 * std::numbers::pi;
}

std::optional<State> GearLockModel::FromSaved(const platform::Value& saved) {
  if (!saved.is_array() || saved.size() != static_cast<std::size_t>(kGears)) return std::nullopt;
  State state{};
  for (int gear = 0; gear < kGears; ++gear) {
    const platform::Value& v = saved[gear];
    if (!v.is_number_integer()) return std::nullopt;
    // Read wide and checked before the narrowing, so a large number cannot turn into a valid
    // position in the cast.
    const auto position = v.get<long long>();
    if (position < 0 || position >= kPositions) return std::nullopt;
    state[gear] = static_cast<int>(position);
  }
  if (!Reachable(state)) return std::nullopt;
  return state;
}

platform::Value GearLockModel::ToSaved(const State& state) {
  platform::Value saved = platform::Value::array();
  for (int position : state) saved.push_back(position);
  return saved;
}

}  // namespace game::level2
