/*
 * Looks places up in the location tables without changing them, giving an absent value or null for
 * an unknown place.
 */
#include "game/toolkit/smart_hint_tables.h"

#include <algorithm>

namespace game::toolkit {

std::optional<std::string> SmartHintTables::RoomParent(const std::string& place) const {
  // Goes by scan order, as the map itself is sorted by name.
  for (const std::string& holder : holder_order) {
    const auto it = smart_hint_connections_full.find(holder);
    if (it == smart_hint_connections_full.end()) continue;
    const std::vector<std::string>& targets = it->second;
    if (std::find(targets.begin(), targets.end(), place) != targets.end()) return holder;
  }
  return std::nullopt;
}

const PlaceConnection* SmartHintTables::Connection(const std::string& place) const {
  const auto it = smart_hint_connections.find(place);
  return it == smart_hint_connections.end() ? nullptr : &it->second;
}

// The pointer leads into the table, so don't keep it across a refresh or Clear, which can remove
// the entry.
const std::vector<std::string>* SmartHintTables::List(const Lists& lists,
                                                      const std::string& place) const {
  const auto it = lists.find(place);
  return it == lists.end() ? nullptr : &it->second;
}

}  // namespace game::toolkit
