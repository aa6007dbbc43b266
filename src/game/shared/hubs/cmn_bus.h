#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

using EventHandler = std::function<void()>;

// The event-bus entries of `cmn`, published by the framework's InitSubscribers.
struct CmnBus {
  // (event, handler, owner: room, zone, scene or "instant" when absent)
  HubFn<void(const std::string&, EventHandler, std::optional<std::string>)> AddSubscriber{
      "cmn.AddSubscriber"};
  // (event, explicit owner, progress type: accepted and ignored)
  HubFn<void(const std::string&, std::optional<std::string>, std::optional<std::string>)>
      CallEventHandler{"cmn.CallEventHandler"};
};

}  // namespace game
