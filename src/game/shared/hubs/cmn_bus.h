#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/event_call_options.h"

namespace game {

using EventHandler = std::function<void()>;

// The event-bus entries of `cmn`, published by the framework's InitSubscribers.
struct CmnBus {
  // (event, handler, owner: room, zone, scene or "instant" when absent)
  HubFn<void(const std::string&, EventHandler, std::optional<std::string>)> AddSubscriber{
      "cmn.AddSubscriber"};
  HubFn<void(const std::string&, const EventCallOptions&)> CallEventHandler{"cmn.CallEventHandler"};
};

}  // namespace game
