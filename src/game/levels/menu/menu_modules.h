#pragma once
// The menu chapter's own registration list: its chapter module and rooms.
#include "platform/module_registry.h"

namespace game {

void RegisterMenuModules(platform::ModuleRegistry& registry);

}  // namespace game
