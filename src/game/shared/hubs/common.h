#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// `common`: the framework core's operations (start, level switch, event bus, profiles, screen, dialogs).
struct Common {
  // The entry of a module world (start point, start parameter).
  HubFn<void(const std::optional<std::string>&, const std::optional<std::string>&)> Start{"common.Start"};
  // The world is about to end: hand its in-memory record to the platform.
  HubFn<void()> WorldEnd{"common.WorldEnd"};
};

}  // namespace game
