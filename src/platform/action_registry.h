#pragma once
// Named actions that scene data wires its handlers to ("GotoRm", "GotoZz",
// gate hover...). Data only ever names an action; unknown names do nothing.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/value.h"

namespace platform {

class ActionRegistry {
 public:
  using Action = std::function<void(const Value& args, const Value& sender)>;

  ActionRegistry(Invoker& invoker, Log& log) : invoker_(invoker), log_(log) {}

  // The owner defaults to the current world; registering a name again
  // replaces the action. An empty name or action is refused.
  bool Register(std::string name, Action action, std::optional<OwnerId> owner = {});
  // Whether the name has an action of a live world (or of the platform).
  bool Has(std::string_view name) const;
  // False (and a trace line for an unknown name) when nothing ran to its end.
  bool Run(std::string_view name, const Value& args, const Value& sender);
  void DropOwner(OwnerId owner);

 private:
  struct Entry {
    OwnerId owner = kPlatformOwner;
    std::shared_ptr<const Action> action;
  };

  Invoker& invoker_;
  Log& log_;
  std::map<std::string, Entry, std::less<>> actions_;
};

}  // namespace platform
