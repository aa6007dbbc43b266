/*
 * Reads and writes the done and start marks of events in the progress set that the hub names as
 * current. Entry is the shared way in: it checks the set through HasCurrentSet, then looks up the
 * event, and its callers treat null as "do nothing" or "false". Setting an event done also passes
 * it on to the analytics.
 */
#include "game/levels/common/progress_events.h"

#include <fmt/format.h>

#include "game/levels/common/progress_analytics.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

bool ProgressEvents::HasCurrentSet(std::string_view op, const std::string& event) {
  const std::optional<std::string>& current = world_.hubs().prg.current;
  if (!current) {
    world_.log().Write(fmt::format("{}( '{}' ): no progress type is current", op, event));
    return false;
  }
  if (world_.record().progress.find(*current) == world_.record().progress.end()) {
    world_.log().Write(
        fmt::format("{}( '{}' ): the profile has no progress set '{}'", op, event, *current));
    return false;
  }
  return true;
}

ProgressEntry* ProgressEvents::Entry(std::string_view op, const std::string& event, bool need) {
  if (!HasCurrentSet(op, event)) return nullptr;
  // The lookup is used unchecked because HasCurrentSet has just found this set.
  ProgressSet& set = world_.record().progress.find(*world_.hubs().prg.current)->second;
  auto it = set.events.find(event);
  if (it != set.events.end()) return &it->second;
  if (need)
    world_.log().Write(
        fmt::format("{}( '{}' ): the event has no progress entry; ignored", op, event));
  return nullptr;
}

void ProgressEvents::SetEventDone(const std::string& event) {
  ProgressEntry* entry = Entry("SetEventDone", event, true);
  if (!entry) return;
  // The mark is set before the analytics run. The old value is not tested, so setting an event
  // done again reports it again.
  entry->done = 1;
  analytics_.EventDone(event);
}

bool ProgressEvents::IsEventDone(const std::string& event) {
  // A missing entry is an ordinary "not done" here and leaves no trace line.
  const ProgressEntry* entry = Entry("IsEventDone", event, false);
  return entry && entry->done == 1;
}

bool ProgressEvents::IsParentEventsDone(const std::string& event) {
  // Without this test an event that has no prerequisites would pass even with no current set.
  if (!HasCurrentSet("IsParentEventsDone", event)) return false;
  for (const ProgressRow& row : world_.game().progress_names_room) {
    // Only the first row for the event counts. Empty prerequisites are skipped, a parent without
    // an entry counts as not done, and an event without a row passes.
    if (row.event != event) continue;
    for (const std::string& parent : row.prerequisites)
      if (!parent.empty() && !IsEventDone(parent)) return false;
    return true;
  }
  return true;
}

void ProgressEvents::SetEventStart(const std::string& event) {
  ProgressEntry* entry = Entry("SetEventStart", event, true);
  if (entry) entry->start = 1;
}

bool ProgressEvents::IsEventStart(const std::string& event) {
  const ProgressEntry* entry = Entry("IsEventStart", event, true);
  return entry && entry->start > 0;
}

}  // namespace game
