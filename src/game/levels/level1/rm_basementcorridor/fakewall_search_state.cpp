/*
 * Restores the search's found list from a save, building it apart and handing it to the model when
 * the check is over.
 */
#include "game/levels/level1/rm_basementcorridor/fakewall_search_state.h"

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

using platform::Value;

bool FakewallSearchState::Load(const Value& saved) {
  left_out = 0;
  // A value that is no list leaves the model's rows as they were.
  if (!saved.is_array()) return false;
  Value kept = Value::array();
  if (!saved::List(saved, FakewallSearchModel::Tasks().size())) {
    left_out = saved.size();
    model_.found = std::move(kept);
    return true;
  }
  for (const Value& row : saved) {
    // Known() must come first, as it proves that the task is there and is a string before it is
    // read.
    if (FakewallSearchModel::Known(row) &&
        !FakewallSearchModel::HasTask(kept, row["task"].get<std::string>())) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  model_.found = std::move(kept);
  return true;
}

}  // namespace game::level1
