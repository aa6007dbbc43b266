/*
 * Reads and writes one field in the extra of the event's current progress entry; Load hands out
 * only whole counts in range, so callers need no check of their own, and Store does nothing
 * without an entry.
 */
#include "game/levels/level1/rm_castlekitchen/firststone_state.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"

namespace game::level1 {

std::optional<int> FirstStoneState::Load(World& world, const std::string& room) {
  const ProgressEntry* entry = CurrentEntry(world.record(), kEvent);
  if (!entry || !entry->extra.is_object() || !entry->extra.contains(kField)) return std::nullopt;
  const platform::Value& v = entry->extra[kField];
  if (v.is_number()) {
    const double n = v.get<double>();
    // The tests come before the cast: 2.0 gives 2, while 2.5, -1 and 4 fall through to the log
    // line.
    if (n >= 0.0 && n <= kClicks && std::floor(n) == n) return static_cast<int>(n);
  }
  world.log().Write(
      fmt::format("{}: saved stone clicks '{}' are no count from 0 to 3; none counted", room,
                  platform::ForTrace(v)));
  return std::nullopt;
}

void FirstStoneState::Store(World& world, std::optional<int> count) {
  ProgressEntry* entry = CurrentEntry(world.record(), kEvent);
  if (!entry) return;
  if (!entry->extra.is_object()) entry->extra = platform::Value::object();
  if (count)
    entry->extra[kField] = *count;
  else
    entry->extra.erase(kField);
}

}  // namespace game::level1
