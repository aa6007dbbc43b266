#include "game/levels/common/room_pattern/ordered_search_state.h"

#include "game/shared/profile/saved_state.h"

namespace game {

bool OrderedFinds::IsFind(const platform::Value& row, int k) const {
  return object && row.is_object() && row.value("task", platform::Value()) == Task(k) &&
         row.value("object", platform::Value()) == object(k);
}

bool OrderedFindsState::Load(const platform::Value& saved) {
  left_out = 0;
  if (!saved.is_array()) return false;
  platform::Value kept = platform::Value::array();
  if (!saved::List(saved, static_cast<std::size_t>(std::max(finds_.tasks, 0)))) {
    left_out = static_cast<int>(saved.size());
    found_ = std::move(kept);
    return true;
  }
  for (const platform::Value& row : saved) {
    const int next = static_cast<int>(kept.size()) + 1;
    if (left_out == 0 && next <= finds_.tasks && finds_.IsFind(row, next)) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  found_ = std::move(kept);
  return true;
}

}  // namespace game
