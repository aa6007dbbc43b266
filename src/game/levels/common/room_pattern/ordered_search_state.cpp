/*
 * Matches saved rows to a search's numbered finds and, on load, filters the list row by row
 * against those already kept.
 */
#include "game/levels/common/room_pattern/ordered_search_state.h"

#include <algorithm>

#include "game/shared/profile/saved_state.h"

namespace game {

// Task and object must both match; a missing key reads as null and matches nothing.
bool OrderedFinds::IsFind(const platform::Value& row, int k) const {
  return object && row.is_object() && row.value("task", platform::Value()) == Task(k) &&
         row.value("object", platform::Value()) == object(k);
}

int OrderedFinds::FindOf(const platform::Value& row) const {
  for (int k = 1; k <= tasks; ++k)
    if (IsFind(row, k)) return k;
  return 0;
}

bool OrderedFinds::Holds(const platform::Value& rows, int k) const {
  return rows.is_array() && std::any_of(rows.begin(), rows.end(),
                                        [&](const platform::Value& row) { return IsFind(row, k); });
}

bool OrderedFindsState::Keeps(const platform::Value& kept, const platform::Value& row) const {
  if (finds_.order == FindOrder::Fixed) {
    // With two rows kept, only find 3 may follow.
    const int next = static_cast<int>(kept.size()) + 1;
    return next <= finds_.tasks && finds_.IsFind(row, next);
  }
  const int k = finds_.FindOf(row);
  return k > 0 && !finds_.Holds(kept, k);
}

bool OrderedFindsState::Load(const platform::Value& saved) {
  left_out = 0;
  if (!saved.is_array()) return false;
  platform::Value kept = platform::Value::array();
  if (!saved::List(saved, static_cast<std::size_t>(std::max(finds_.tasks, 0)))) {
    // A list refused as a whole counts every row as left out, yet loads as an empty one. The max
    // keeps a negative `tasks` from becoming a huge unsigned limit.
    left_out = static_cast<int>(saved.size());
    found_ = std::move(kept);
    return true;
  }
  // In fixed order the first row out of place ends the prefix.
  for (const platform::Value& row : saved) {
    // In fixed order rows 1, 3, 2 keep only 1: 3 is out of place, and 2 is then not tried.
    if ((finds_.order == FindOrder::Any || left_out == 0) && Keeps(kept, row)) {
      kept.push_back(row);
      continue;
    }
    ++left_out;
  }
  found_ = std::move(kept);
  return true;
}

}  // namespace game
