#include "game/levels/level2/rm_pharmacy/fridge_gearlock_state.h"

namespace game::level2 {

using Model = FridgeGearLockModel;

std::optional<FridgeGearLockState::State> FridgeGearLockState::FromSaved(
    const platform::Value& saved) {
  if (!saved.is_array() || saved.size() != static_cast<std::size_t>(Model::kGears))
    return std::nullopt;
  State state{};
  for (int gear = 0; gear < Model::kGears; ++gear) {
    const platform::Value& v = saved[gear];
    if (!v.is_number_integer()) return std::nullopt;
    const auto position = v.get<long long>();
    if (position < 0 || position >= Model::kPositions) return std::nullopt;
    state[gear] = static_cast<int>(position);
  }
  if (!Model::Reachable(state)) return std::nullopt;
  return state;
}

platform::Value FridgeGearLockState::ToSaved(const State& state) {
  platform::Value saved = platform::Value::array();
  for (int position : state) saved.push_back(position);
  return saved;
}

bool FridgeGearLockState::Load(const platform::Value& saved) {
  const std::optional<State> state = FromSaved(saved);
  if (!state) return false;
  model_.gears = *state;
  return true;
}

}  // namespace game::level2
