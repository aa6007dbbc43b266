/*
 * Changes the done flags of walkthrough events and then runs the handlers of the places on screen.
 * Execute, Step and InsertFast are the ways in; they work on the current progress set through
 * ExecuteOne or RevertRange and finish with Refresh. Positions are 1-based, so names are indexed
 * with the position minus one. The effect settings decide which steps apply, and the shared
 * console state carries Insert mode and the executing mark.
 */
#include "game/shared/cheater/progress_executor.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <optional>

#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

// While it lives, the console's commands are executing progress.
class ExecutingScope {
 public:
  explicit ExecutingScope(ConsoleState& state) : state_(state) {
    state_.is_progress_executing_now = true;
  }
  // Clears the mark instead of restoring its earlier value, so scopes must not be nested. Copying
  // is deleted because the end of a copy would clear the mark early.
  ~ExecutingScope() { state_.is_progress_executing_now = false; }
  ExecutingScope(const ExecutingScope&) = delete;
  ExecutingScope& operator=(const ExecutingScope&) = delete;

 private:
  ConsoleState& state_;
};

}  // namespace

const std::vector<std::string>& ProgressExecutor::Names() const {
  return world_.game().progress_names;
}

ProgressSet* ProgressExecutor::CurrentSet() const {
  ProfileRecord& record = world_.record();
  auto it = record.progress.find(record.currentprogress);
  return it == record.progress.end() ? nullptr : &it->second;
}

ProgressEntry* ProgressExecutor::Entry(const std::string& event) const {
  ProgressSet* set = CurrentSet();
  if (!set) return nullptr;
  auto it = set->events.find(event);
  return it == set->events.end() ? nullptr : &it->second;
}

bool ProgressExecutor::IsDone(const std::string& event) const {
  const ProgressEntry* entry = Entry(event);
  return entry && entry->done == 1;
}

bool ProgressExecutor::IsOpen(const std::string& event) const {
  const ProgressEntry* entry = Entry(event);
  return entry && entry->done != 1;
}

bool ProgressExecutor::CountsOpen(const std::string& event) const {
  // With open_without_entry, an event that has no entry can be the first open one, although
  // ExecuteOne passes it over.
  return setup_.effect.open_without_entry ? !IsDone(event) : IsOpen(event);
}

std::optional<int> ProgressExecutor::FindFirstOpen() const {
  const std::vector<std::string>& names = Names();
  if (names.empty()) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (CountsOpen(names[i])) return static_cast<int>(i + 1);
  // With all events done this gives the last position, so a caller that must tell the two cases
  // apart checks IsDone, as InsertFast does.
  return static_cast<int>(names.size());
}

std::optional<std::string> ProgressExecutor::FindFirstOpenName() const {
  const std::optional<int> first = FindFirstOpen();
  if (!first) return std::nullopt;
  return Names()[static_cast<std::size_t>(*first - 1)];
}

std::optional<int> ProgressExecutor::Position(const std::string& event) const {
  const std::vector<std::string>& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == event) return static_cast<int>(i + 1);
  return std::nullopt;
}

bool ProgressExecutor::ExecuteOne(const std::string& event) {
  ProgressEntry* entry = Entry(event);
  // Events of another progress type, or already done, are passed over.
  if (!entry || entry->done == 1) return false;
  Hubs& hubs = world_.hubs();
  if (setup_.effect.done_through_rules)
    hubs.cmn.SetEventDone(event);
  else
    entry->done = 1;
  hubs.common.AddSubscribersToQueue(event);
  return true;
}

bool ProgressExecutor::ExecuteRange(int first, int last) {
  const std::vector<std::string>& names = Names();
  bool queued = false;
  // ExecuteOne stands left of the || so that it runs for each event; the other way round, the
  // first success would stop the rest from being executed.
  for (int p = std::max(first, 1); p <= last && p <= static_cast<int>(names.size()); ++p)
    queued = ExecuteOne(names[static_cast<std::size_t>(p - 1)]) || queued;
  return queued;
}

void ProgressExecutor::RevertRange(int from, int down_to) {
  const std::vector<std::string>& names = Names();
  for (int p = from; p >= down_to; --p) {
    if (p < 1 || p > static_cast<int>(names.size())) continue;
    ProgressEntry* entry = Entry(names[static_cast<std::size_t>(p - 1)]);
    if (!entry || entry->done != 1) continue;
    entry->done = 0;
    entry->start = 0;
    if (entry->extra.is_object()) entry->extra.erase("state");
  }
}

void ProgressExecutor::Execute(int first, int last) {
  const bool insert = setup_.effect.honours_insert_mode && state_.insert_mode;
  // Insert mode executes the chosen event alone: a range of 3 to 9 becomes 9 to 9.
  if (insert) first = last;
  {
    // The enclosing block ends the mark before the list is reopened below.
    std::optional<ExecutingScope> executing;
    if (setup_.effect.marks_executing) executing.emplace(state_);
    bool queued = false;
    if (first <= last) {
      queued = ExecuteRange(first, last);
    } else if (first > last + 1 && setup_.effect.reverts) {
      // The event at last stays done: going from 8 back to 4 reopens positions 8 to 5. When first
      // is last + 1, as with 5 and 4, no event changes and only Refresh runs.
      RevertRange(first, last + 1);
      if (setup_.hooks.restart_level) setup_.hooks.restart_level();
    }
    Refresh(queued);
  }
  if (!insert) return;
  if (setup_.hooks.toggle_progress_list) setup_.hooks.toggle_progress_list();
  // Set again after the hook, so that the mode is on whatever the hook did to it.
  state_.insert_mode = true;
}

void ProgressExecutor::Step() {
  if (Names().empty()) return;
  std::optional<ExecutingScope> executing;
  if (setup_.effect.marks_executing) executing.emplace(state_);
  bool queued = false;
  for (const std::string& event : Names()) {
    // IsOpen is used here, not CountsOpen, so an event without an entry cannot hold up the step.
    if (!IsOpen(event)) continue;
    queued = ExecuteOne(event);
    break;
  }
  Refresh(queued);
}

void ProgressExecutor::InsertFast(const std::string& event) {
  const std::optional<int> first = FindFirstOpen();
  const std::optional<int> p = Position(event);
  // Cleared before Execute, which could otherwise shrink the range to its last event.
  state_.insert_mode = false;
  // With every event done there is nothing to run up to.
  if (!first || !p || IsDone(Names()[static_cast<std::size_t>(*first - 1)])) return;
  // With the first open event at 3 and the given one at 7, this runs 3 to 6. A given event at 3
  // makes the range 3 to 2, which executes nothing.
  Execute(*first, *p - 1);
}

void ProgressExecutor::Refresh(bool queued) {
  if (setup_.effect.refresh == ProgressEffect::Refresh::kConsolePlaces)
    return RefreshConsolePlaces();
  if (!queued) return;
  const std::optional<std::string> room = world_.hubs().common.GetCurrentRoom();
  if (room && !room->empty()) world_.hubs().common.CallRoomEventHandlers(*room);
}

void ProgressExecutor::RefreshConsolePlaces() {
  Hubs& hubs = world_.hubs();
  // Filled only while empty and then kept in the state, so a room already set there wins over the
  // module's current one.
  if (state_.currentroom.empty()) {
    const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
    if (room) state_.currentroom = room->GetCurrent();
  }
  if (!state_.currentroom.empty()) hubs.common.CallRoomEventHandlers(state_.currentroom);
  if (hubs.cmn.list_zz && !hubs.cmn.list_zz->empty())
    hubs.common.CallRoomEventHandlers(hubs.cmn.list_zz->back());
  if (!hubs.interface.GetCurrentInv) return;
  const std::string inv = hubs.interface.GetCurrentInv();
  if (!inv.empty()) hubs.common.CallRoomEventHandlers(inv);
}

}  // namespace game

#endif  // HOG_CHEATS
