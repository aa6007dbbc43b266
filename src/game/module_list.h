#pragma once
// The explicit list of the game's modules: one registration per module path.
#include "platform/module_registry.h"

namespace game {

void RegisterModules(platform::ModuleRegistry& registry);

}  // namespace game
