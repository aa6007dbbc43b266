#pragma once
// The scene-data actions of the inventory's items: "ShowDeployInv" [item]
// on a composite item's mouse-down, and "UseItem" [[module, use], ...] on an
// item's drop, whose uses are tried in order until one takes the item.
#include <vector>

#include "game/shared/hubs/common_impl_runs.h"
#include "platform/value.h"

namespace game {

class World;

class ItemActions {
 public:
  explicit ItemActions(World& world) : world_(world) {}

  void Register();
  // The use checks of an argument list; a malformed pair is left out with a
  // trace line, a missing module or use answers false with one.
  std::vector<UseCheck> UseChecks(const platform::Value& args) const;

 private:
  bool TryUse(const std::string& module, const std::string& use) const;

  World& world_;
};

}  // namespace game
