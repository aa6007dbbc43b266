/*
 * Restores the found list from a save, which is kept only as far as it follows the fixed order.
 */
#include "game/levels/levelext/rm_stashofancestors/summoning_search_state.h"

namespace game::levelext {

using Model = SummoningSearchModel;

bool SummoningSearchState::Load(const platform::Value& saved) {
  left_out = 0;
  // On false the model keeps its old list, though `left_out` is already 0.
  if (!saved.is_array()) return false;
  platform::Value kept = platform::Value::array();
  for (const platform::Value& row : saved) {
    const int next = static_cast<int>(kept.size()) + 1;
    // After one mismatch nothing more is kept: tasks 1, 2, 4, 3 keep two rows and leave out two.
    if (left_out == 0 && next <= Model::kTasks && Model::IsFind(row, next)) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  model_.found = std::move(kept);
  return true;
}

}  // namespace game::levelext
