#include "game/levels/level1/rm_torturechamber/crackinthewall_state.h"

#include <cmath>

namespace game::level1 {

bool CrackInTheWallState::Load(const platform::Value& saved) {
  if (!saved.is_number()) return false;
  const double value = saved.get<double>();
  if (value < 1 || value > CrackInTheWallModel::kSteps || value != std::floor(value)) return false;
  model_.step = static_cast<int>(value);
  return true;
}

}  // namespace game::level1
