#include "game/levels/level1/rm_spiritsroom/organ_melody_state.h"

#include <cmath>

namespace game::level1 {

bool OrganMelodyState::Load(const platform::Value& saved) {
  if (!saved.is_number()) return false;
  const double v = saved.get<double>();
  if (!std::isfinite(v) || v != std::floor(v) || v < 1 || v > OrganMelodyModel::kLength + 1)
    return false;
  model_.cur_note = static_cast<int>(v);
  return true;
}

}  // namespace game::level1
