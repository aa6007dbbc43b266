/*
 * Registers two actions that scene data can name and turns the argument list of "UseItem" into
 * callbacks. Building a check does not run it: the list is handed to the hub's UseItem, and a
 * check looks up its module when it is called.
 */
#include "game/levels/common/runs/item_actions.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void ItemActions::Register() {
  platform::ActionRegistry& actions = world_.platform().actions();
  World* w = &world_;
  actions.Register("ShowDeployInv", [w](const Value& args, const Value&) {
    if (auto item = TextArg(args, 0)) w->hubs().common_impl.ShowDeployInv(*item);
  });
  // Captures this object, so it must outlive the registration; the handler above holds just the
  // world.
  actions.Register("UseItem", [this](const Value& args, const Value&) {
    world_.hubs().common_impl.UseItem(UseChecks(args));
  });
}

std::vector<UseCheck> ItemActions::UseChecks(const Value& args) const {
  std::vector<UseCheck> checks;
  if (!args.is_array()) return checks;
  for (const Value& pair : args) {
    const std::optional<std::string> module = TextArg(pair, 0);
    const std::optional<std::string> use = TextArg(pair, 1);
    if (!pair.is_array() || !module || !use) {
      world_.log().Write(
          fmt::format("UseItem: not a [module, use] pair: {}", platform::ForTrace(pair)));
      continue;
    }
    // Copies both names, since the optionals end with this pass of the loop.
    checks.push_back([this, m = *module, u = *use] { return TryUse(m, u); });
  }
  return checks;
}

bool ItemActions::TryUse(const std::string& module, const std::string& use) const {
  const GameModule* owner = world_.Find(module);
  // Nullopt stands for a missing module or an unknown use and is logged; a plain false is an
  // ordinary refusal and stays quiet.
  const std::optional<bool> taken = owner ? owner->CallPredicate(use) : std::nullopt;
  if (!taken) {
    world_.log().Write(fmt::format("UseItem: no use '{}' of module '{}'", use, module));
    return false;
  }
  return *taken;
}

}  // namespace game
