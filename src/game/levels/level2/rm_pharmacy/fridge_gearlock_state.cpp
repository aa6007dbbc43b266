/*
 * Moves the three gear positions between the model and a saved JSON list. Load goes through
 * FromSaved, which refuses a bad list before the model is touched, so a failed load leaves the
 * gears as they were.
 */
#include "game/levels/level2/rm_pharmacy/fridge_gearlock_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level2 {

using Model = FridgeGearLockModel;

std::optional<FridgeGearLockState::State> FridgeGearLockState::FromSaved(
    const platform::Value& saved) {
  const platform::Value* gears = saved::ListOf(saved, static_cast<std::size_t>(Model::kGears));
  if (!gears) return std::nullopt;
  State state{};
  for (int gear = 0; gear < Model::kGears; ++gear) {
    const std::optional<int> position = saved::Int((*gears)[gear], 0, Model::kPositions - 1);
    if (!position) return std::nullopt;
    state[gear] = *position;
  }
  // Each step is odd, so the gears stay all even or all odd: {0, 0, 1} passes the range check but
  // fails here.
  if (!Model::Reachable(state)) return std::nullopt;
  return state;
}

platform::Value FridgeGearLockState::ToSaved(const State& state) {
  platform::Value saved = platform::Value::array();
  for (int position : state) saved.push_back(position);
  return saved;
}

platform::Value FridgeGearLockState::Save() const { return ToSaved(model_.gears); }

bool FridgeGearLockState::Load(const platform::Value& saved) {
  const std::optional<State> state = FromSaved(saved);
  if (!state) return false;
  model_.gears = *state;
  return true;
}

}  // namespace game::level2
