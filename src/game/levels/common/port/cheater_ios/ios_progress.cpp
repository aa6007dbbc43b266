/*
 * Marks walkthrough events done in the current progress set and queues their subscribers. Entry is
 * the single lookup behind both the queries and Execute, so an event without an entry counts as
 * not open and is skipped. Positions are 1-based for callers and turned into vector indexes here.
 */
#include "game/levels/common/port/cheater_ios/ios_progress.h"

#ifdef HOG_CHEATS

#include "game/shared/world.h"

namespace game {

ProgressEntry* IosProgress::Entry(const std::string& event) const {
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  auto it = set->second.events.find(event);
  return it == set->second.events.end() ? nullptr : &it->second;
}

bool IosProgress::IsOpen(const std::string& event) const {
  const ProgressEntry* entry = Entry(event);
  return entry && entry->done == 0;
}

std::optional<int> IosProgress::FindNumber() const {
  const auto& names = world_.game().progress_names;
  if (names.empty()) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (IsOpen(names[i])) return static_cast<int>(i + 1);
  // With nothing open this is the last event, so the result alone does not tell an open event from
  // a finished walkthrough.
  return static_cast<int>(names.size());
}

std::optional<std::string> IosProgress::FindName() const {
  const std::optional<int> n = FindNumber();
  if (!n) return std::nullopt;
  return world_.game().progress_names[static_cast<std::size_t>(*n - 1)];
}

void IosProgress::Execute(int first, int last) {
  const auto& names = world_.game().progress_names;
  if (first < 1 || first > last) return;
  Hubs& hubs = world_.hubs();
  bool queued = false;
  // A last beyond the end is cut off: with 5 events, 3 to 9 handles 3 to 5.
  for (int i = first; i <= last && i <= static_cast<int>(names.size()); ++i) {
    const std::string& event = names[static_cast<std::size_t>(i - 1)];
    ProgressEntry* entry = Entry(event);
    if (!entry || entry->done != 0) continue;
    entry->done = 1;
    hubs.common.AddSubscribersToQueue(event);
    queued = true;
  }
  if (!queued) return;
  const std::optional<std::string> room = hubs.common.GetCurrentRoom();
  // Runs once, after the whole range is marked and queued.
  if (room && !room->empty()) hubs.common.CallRoomEventHandlers(*room);
}

void IosProgress::Next() {
  const auto& names = world_.game().progress_names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsOpen(names[i])) continue;
    Execute(static_cast<int>(i + 1), static_cast<int>(i + 1));
    return;
  }
}

}  // namespace game

#endif  // HOG_CHEATS
