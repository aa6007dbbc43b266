#include "game/shared/cheater/progress_executor.h"

#ifdef HOG_CHEATS

#include <algorithm>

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

std::optional<int> ProgressExecutor::FindFirstOpen() const {
  const std::vector<std::string>& names = Names();
  if (names.empty()) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!IsDone(names[i])) return static_cast<int>(i + 1);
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

void ProgressExecutor::ExecuteOne(const std::string& event) {
  const ProgressEntry* entry = Entry(event);
  // Events of another progress type, or already done, are passed over.
  if (!entry || entry->done == 1) return;
  Hubs& hubs = world_.hubs();
  hubs.cmn.SetEventDone(event);
  hubs.common.AddSubscribersToQueue(event);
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
  const bool insert = state_.insert_mode;
  if (insert) first = last;
  {
    ExecutingScope executing(state_);
    const std::vector<std::string>& names = Names();
    if (first <= last) {
      for (int p = std::max(first, 1); p <= last && p <= static_cast<int>(names.size()); ++p)
        ExecuteOne(names[static_cast<std::size_t>(p - 1)]);
    } else if (first > last + 1) {
      RevertRange(first, last + 1);
      if (hooks_.restart_level) hooks_.restart_level();
    }
    Refresh();
  }
  if (!insert) return;
  if (hooks_.toggle_progress_list) hooks_.toggle_progress_list();
  state_.insert_mode = true;
}

void ProgressExecutor::Step() {
  if (Names().empty()) return;
  ExecutingScope executing(state_);
  for (const std::string& event : Names()) {
    if (IsDone(event) || !Entry(event)) continue;
    ExecuteOne(event);
    break;
  }
  Refresh();
}

void ProgressExecutor::InsertFast(const std::string& event) {
  const std::optional<int> first = FindFirstOpen();
  const std::optional<int> p = Position(event);
  state_.insert_mode = false;
  // With every event done there is nothing to run up to.
  if (!first || !p || IsDone(Names()[static_cast<std::size_t>(*first - 1)])) return;
  Execute(*first, *p - 1);
}

void ProgressExecutor::Refresh() {
  Hubs& hubs = world_.hubs();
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
