/*
 * Takes saved gears over only after FromSaved accepts them; a refusal keeps the present gears.
 */
#include "game/levels/level2/rm_pharmacy/gearlock_state.h"

namespace game::level2 {

bool GearLockState::Load(const platform::Value& saved) {
  const std::optional<GearLockModel::State> state = GearLockModel::FromSaved(saved);
  if (!state) return false;
  gears = *state;
  return true;
}

}  // namespace game::level2
