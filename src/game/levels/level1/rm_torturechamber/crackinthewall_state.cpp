/*
 * Turns the crack's step into a saved value and puts it back into the model.
 */
#include "game/levels/level1/rm_torturechamber/crackinthewall_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

platform::Value CrackInTheWallState::Save() const { return model_.step; }

bool CrackInTheWallState::Load(const platform::Value& saved) {
  const std::optional<int> step = saved::Whole(saved, 1, CrackInTheWallModel::kSteps);
  // Step 0, before the start, is refused; the model stays as it was.
  if (!step) return false;
  model_.step = *step;
  return true;
}

}  // namespace game::level1
