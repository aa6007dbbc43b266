#include "game/levels/level1/rm_torturechamber/crackinthewall_state.h"

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

bool CrackInTheWallState::Load(const platform::Value& saved) {
  const std::optional<int> step = saved::Whole(saved, 1, CrackInTheWallModel::kSteps);
  if (!step) return false;
  model_.step = *step;
  return true;
}

}  // namespace game::level1
