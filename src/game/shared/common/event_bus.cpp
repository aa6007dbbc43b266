/*
 * Keeps handlers by event name and runs them when their owner comes on screen. Firing an event
 * puts its entries at the back of one queue; a scan for a room or zone then takes out and runs the
 * entries it owns, plus the "instant" ones. Entries of other owners wait in the queue until a
 * later scan names them. The queue holds bare pointers into the registry, so an entry must leave
 * the queue before it is destroyed.
 */
#include "game/shared/common/event_bus.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <fmt/format.h>

namespace game {

EventBus::EventBus(CmnState& state, CurrentRoomFn current_room, platform::Log& log)
    : state_(state), current_room_(std::move(current_room)), log_(log) {}

void EventBus::Reset() {
  subscribers_.clear();
  queue_.clear();
  state_.last_called_event.reset();
}

void EventBus::AddSubscriber(const std::string& event_name, EventHandler func,
                             const std::optional<std::string>& room_name) {
  auto entry = std::make_unique<SubscriberEntry>();
  entry->room = room_name.value_or(std::string(kInstantOwner));
  entry->func = std::move(func);
  entry->name = event_name;
  subscribers_[event_name].push_back(std::move(entry));
}

bool EventBus::InQueue(const SubscriberEntry* entry) const {
  return std::find(queue_.begin(), queue_.end(), entry) != queue_.end();
}

void EventBus::AddSubscribersToQueue(const std::string& event_name) {
  auto it = subscribers_.find(event_name);
  if (it == subscribers_.end()) return;
  // By index: a handler cannot run here, but the list is the registry's own.
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    SubscriberEntry* entry = it->second[i].get();
    // An entry already waiting is not added again: an event fired twice before its owner appears
    // runs that handler once.
    if (!InQueue(entry)) queue_.push_back(entry);
  }
}

void EventBus::Run(SubscriberEntry& entry) {
  state_.last_called_event = entry.name;
  if (!entry.func) {
    log_.Write(fmt::format("event bus: a handler of '{}' owned by '{}' has no function", entry.name,
                           entry.room));
    return;
  }
  // The copy keeps the running function alive whatever the handler does to the registry.
  const EventHandler fn = entry.func;  // the handler may register more entries
  fn();
}

void EventBus::CallRoomEventHandlers(const std::string& room_name) {
  std::size_t pos = 0;
  while (pos < queue_.size()) {
    // With `rm_a`, `rm_b` and "instant" queued, a scan for `rm_a` runs the first, steps over the
    // second, runs the third and leaves `rm_b` queued.
    SubscriberEntry* entry = queue_[pos];
    // An absent or empty owner names nobody: its scan runs only "instant" entries.
    const bool owned = !room_name.empty() && entry->room == room_name;
    if (owned || entry->room == kInstantOwner) {
      // Taken out before it runs, so a nested scan cannot run it again and the handler may queue
      // it anew by firing its event.
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(pos));
      Run(*entry);
    } else {
      ++pos;
    }
  }
}

void EventBus::CallEventHandler(const std::string& event_name,
                                const std::optional<std::string>& current_room,
                                const std::optional<std::string>& /*prg*/) {
  AddSubscribersToQueue(event_name);
  if (current_room) {
    CallRoomEventHandlers(*current_room);
    return;
  }
  // Read before the zone scans, so a handler that changes rooms does not change which room this
  // firing ends with.
  const std::string room = current_room_ ? current_room_() : std::string();
  if (state_.list_zz) {
    const std::size_t zones = state_.list_zz->size();
    for (std::size_t i = 0; i < zones; ++i) {
      // A zone closed by an earlier scan leaves a position that names nobody.
      std::string zone;
      if (state_.list_zz && i < state_.list_zz->size()) zone = (*state_.list_zz)[i];
      CallRoomEventHandlers(zone);
    }
  }
  CallRoomEventHandlers(room);
}

std::vector<const SubscriberEntry*> EventBus::Entries(std::string_view event_name) const {
  std::vector<const SubscriberEntry*> out;
  auto it = subscribers_.find(event_name);
  if (it == subscribers_.end()) return out;
  out.reserve(it->second.size());
  for (const auto& entry : it->second) out.push_back(entry.get());
  return out;
}

std::vector<const SubscriberEntry*> EventBus::AllEntries() const {
  std::vector<const SubscriberEntry*> out;
  for (const auto& [name, list] : subscribers_)
    for (const auto& entry : list) out.push_back(entry.get());
  return out;
}

void EventBus::Remove(const std::vector<const SubscriberEntry*>& entries) {
  if (entries.empty()) return;
  std::set<const SubscriberEntry*> gone(entries.begin(), entries.end());
  // The queue goes first, while the entries its pointers name still exist.
  std::erase_if(queue_, [&](const SubscriberEntry* e) { return gone.contains(e); });
  for (auto it = subscribers_.begin(); it != subscribers_.end();) {
    std::erase_if(it->second, [&](const auto& e) { return gone.contains(e.get()); });
    it = it->second.empty() ? subscribers_.erase(it) : std::next(it);
  }
}

std::vector<std::string> EventBus::QueuedOwners() const {
  std::vector<std::string> owners;
  owners.reserve(queue_.size());
  for (const SubscriberEntry* entry : queue_) owners.push_back(entry->room);
  return owners;
}

}  // namespace game
