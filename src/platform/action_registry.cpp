/*
 * Maps names to actions, each tied to the owner whose lifetime decides whether it may still run.
 * Run checks through Has and then calls through the invoker on that owner's behalf.
 */
#include "platform/action_registry.h"

#include <fmt/format.h>

namespace platform {

bool ActionRegistry::Register(std::string name, Action action, std::optional<OwnerId> owner) {
  if (name.empty() || !action) {
    log_.Write(fmt::format("actions: register '{}': empty name or action", name));
    return false;
  }
  // The default owner is fixed now, at registration, not when the action runs.
  actions_[std::move(name)] = Entry{owner.value_or(invoker_.CurrentOwner()),
                                    std::make_shared<const Action>(std::move(action))};
  return true;
}

bool ActionRegistry::Has(std::string_view name) const {
  auto it = actions_.find(name);
  // An entry of a dead owner counts as absent even while it is still in the map; DropOwner is what
  // erases it.
  return it != actions_.end() && invoker_.GetLifetime().IsAlive(it->second.owner);
}

bool ActionRegistry::Run(std::string_view name, const Value& args, const Value& sender) {
  if (!Has(name)) {
    log_.Write(fmt::format("actions: no action '{}'", name));
    return false;
  }
  // Held here so an action that replaces itself stays alive while it runs.
  const Entry entry = actions_.find(name)->second;
  return invoker_.Call(entry.owner, "action " + std::string(name), *entry.action, args, sender);
}

void ActionRegistry::DropOwner(OwnerId owner) {
  std::erase_if(actions_, [owner](const auto& item) { return item.second.owner == owner; });
}

}  // namespace platform
