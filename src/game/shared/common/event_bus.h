#pragma once
// The progress event bus: handlers registered per event with an owner (a
// room, zoom zone, scene, or "instant"), one queue of the very registry
// entries, and scans that run the queued entries of the owners on screen.
// Re-entrant: handlers may register, fire, open and close zones; the scan
// rules (position kept after a removal, length read at every step, zone list
// length taken once per firing) fix the order.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/cmn_bus.h"
#include "game/shared/hubs/cmn_state.h"
#include "platform/log.h"

namespace game {

inline constexpr std::string_view kInstantOwner = "instant";

struct SubscriberEntry {
  std::string room;  // the owner
  EventHandler func;
  std::string name;  // the event it was registered under
};

class EventBus {
 public:
  // The room on screen, "" when there is none.
  using CurrentRoomFn = std::function<std::string()>;

  // `state` gives the open zones (`list_zz`) and receives `last_called_event`.
  EventBus(CmnState& state, CurrentRoomFn current_room, platform::Log& log);
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  // Empty registry and queue, no last event (InitSubscribers).
  void Reset();

  void AddSubscriber(const std::string& event_name, EventHandler func,
                     const std::optional<std::string>& room_name);
  void AddSubscribersToQueue(const std::string& event_name);
  void CallRoomEventHandlers(const std::string& room_name);
  // `prg` is accepted and ignored.
  void CallEventHandler(const std::string& event_name,
                        const std::optional<std::string>& current_room,
                        const std::optional<std::string>& prg = std::nullopt);

  // The event's registered entries, in registration order (read only).
  std::vector<const SubscriberEntry*> Entries(std::string_view event_name) const;
  // Every registered entry, for a caller that notes what a load added.
  std::vector<const SubscriberEntry*> AllEntries() const;
  // Drops the entries from the registry and the queue. Not to be called
  // from inside a scan: a click or a room step, never a handler.
  void Remove(const std::vector<const SubscriberEntry*>& entries);

  // Owners of the queued entries, front first.
  std::vector<std::string> QueuedOwners() const;
  std::size_t QueueSize() const { return queue_.size(); }

 private:
  bool InQueue(const SubscriberEntry* entry) const;
  void Run(SubscriberEntry& entry);

  CmnState& state_;
  CurrentRoomFn current_room_;
  platform::Log& log_;
  // Each entry keeps its address for the queue; only Remove takes one out.
  std::map<std::string, std::vector<std::unique_ptr<SubscriberEntry>>, std::less<>> subscribers_;
  std::vector<SubscriberEntry*> queue_;
};

}  // namespace game
