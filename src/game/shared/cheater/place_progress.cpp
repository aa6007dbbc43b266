/*
 * Moves walkthrough progress by comparing hint records with the zone, item window or room the
 * player has open. FindPlace walks the event names and AtPlace judges the record of each
 * candidate. Running forward goes through the executor, while the reverts write the entries
 * directly and queue no event handlers.
 */
#include "game/shared/cheater/place_progress.h"

#ifdef HOG_CHEATS

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

bool IsTutorial(const std::string& event) { return event.starts_with("tutorial_"); }

}  // namespace

void PlaceProgress::SetUndone(const std::string& event) {
  ProgressEntry* entry = executor_.Entry(event);
  if (!entry) return;
  entry->done = 0;
  entry->start = 0;
  world_.log().Write("set progress " + event + " done = 0");
}

void PlaceProgress::RevertLastDone() {
  if (executor_.Names().empty()) return;
  std::vector<std::string>& order = state_.in_game_done_order;
  // Tutorial and undone entries at the tail are dropped for good. The event undone here stays in
  // the list and is popped by the next call: with a and b done, the first call undoes b, the
  // second pops b and undoes a.
  while (!order.empty()) {
    const std::string event = order.back();
    if (IsTutorial(event) || !executor_.IsDone(event)) {
      order.pop_back();
      continue;
    }
    SetUndone(event);
    return;
  }
  const std::vector<std::string>& names = executor_.Names();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (IsTutorial(*it) || !executor_.IsDone(*it)) continue;
    SetUndone(*it);
    return;
  }
}

bool PlaceProgress::AtPlace(const HintRecord& record, bool zone_as_room) const {
  Hubs& hubs = world_.hubs();
  const bool zone_open = hubs.cmn.list_zz && !hubs.cmn.list_zz->empty();
  const std::string inv = hubs.interface.GetCurrentInv ? hubs.interface.GetCurrentInv() : "";
  if (record.zz && zone_open && hubs.cmn.list_zz->back() == *record.zz) return true;
  if (record.zz && !inv.empty() && inv == *record.zz) return true;
  // An open zone or item window hides the room, so a match on the room alone no longer counts.
  if (zone_open || !inv.empty()) return false;
  const std::string room = hubs.common.GetCurrentRoom().value_or("");
  if (room.empty()) return false;
  return record.room == room || (zone_as_room && record.zz && *record.zz == room);
}

std::optional<int> PlaceProgress::FindPlace(bool next_done) const {
  const std::vector<std::string>& names = executor_.Names();
  Hubs& hubs = world_.hubs();
  // The result is the 0-based index of the matching event, which is also the 1-based position of
  // the one before it. With a, b, c and c at the place it is 2, so positions 1 to 2 lead up to it.
  // The first event is never a candidate.
  for (std::size_t i = 1; i < names.size(); ++i) {
    const std::string& here = names[i - 1];
    const std::string& next = names[i];
    const ProgressEntry* entry = executor_.Entry(next);
    if (IsTutorial(here) || !entry || (entry->done == 1) != next_done) continue;
    const std::optional<HintRecord> record = hubs.common_impl.FindHintRecord(next);
    if (record && AtPlace(*record, next_done)) return static_cast<int>(i);
  }
  return std::nullopt;
}

void PlaceProgress::RunToCurrentPlace() {
  const std::vector<std::string>& names = executor_.Names();
  if (names.empty()) return;
  if (const std::optional<int> place = FindPlace(false)) {
    for (int k = 1; k <= *place; ++k) {
      const std::string& event = names[static_cast<std::size_t>(k - 1)];
      // Each event is its own range, so tutorial and done ones can be skipped and the executor
      // refreshes after each.
      if (!IsTutorial(event) && !executor_.IsDone(event)) executor_.Execute(k, k);
    }
  }
  world_.hubs().common_impl.ButtonHint_Click(true);
}

void PlaceProgress::RevertToCurrentPlace() {
  const std::vector<std::string>& names = executor_.Names();
  if (names.empty()) return;
  state_.insert_mode = false;
  const std::optional<int> place = FindPlace(true);
  if (!place) return;
  for (int k = 1; k <= static_cast<int>(names.size()); ++k) {
    ProgressEntry* entry = executor_.Entry(names[static_cast<std::size_t>(k - 1)]);
    if (!entry) continue;
    // With four done events and place 2, positions 1 and 2 stay done while 3 and 4 are reopened;
    // gaps up to the place are filled.
    if (k <= *place && entry->done != 1) {
      entry->done = 1;
      entry->start = 1;
    } else if (k > *place && entry->done == 1) {
      entry->done = 0;
      entry->start = 0;
      if (entry->extra.is_object()) entry->extra.erase("state");
    }
  }
  const std::string& type = world_.record().currentprogress;
  if (type != "std" && type != "ext") return;
  const ProgressSet* set = executor_.CurrentSet();
  if (set) world_.hubs().common.LevelSwitch(set->common.chapter, std::nullopt);
}

}  // namespace game

#endif  // HOG_CHEATS
