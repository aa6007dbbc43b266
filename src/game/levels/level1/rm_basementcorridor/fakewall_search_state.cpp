#include "game/levels/level1/rm_basementcorridor/fakewall_search_state.h"

namespace game::level1 {

using platform::Value;

bool FakewallSearchState::Load(const Value& saved) {
  left_out.clear();
  if (!saved.is_array()) return false;
  Value kept = Value::array();
  for (const Value& row : saved) {
    if (FakewallSearchModel::Known(row) &&
        !FakewallSearchModel::HasTask(kept, row["task"].get<std::string>())) {
      kept.push_back(row);
      continue;
    }
    left_out.push_back(row.dump());
  }
  model_.found = std::move(kept);
  return true;
}

}  // namespace game::level1
