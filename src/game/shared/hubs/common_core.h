#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// Start-up, level switch, event bus, screen, names and trace of the framework.
struct CommonCore {
  // The entry of a module world (start point, start parameter).
  HubFn<void(const std::optional<std::string>&, const std::optional<std::string>&)> Start{"common.Start"};
  // The world is about to end: the last moment to hand state to the platform.
  HubFn<void()> WorldEnd{"common.WorldEnd"};
};

}  // namespace game
