#pragma once
// Chapter 1's own registration list.
#include "platform/module_registry.h"

namespace game {

void RegisterLevel1Modules(platform::ModuleRegistry& registry);

}  // namespace game
