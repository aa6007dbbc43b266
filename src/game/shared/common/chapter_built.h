#pragma once
// Whether this build holds a chapter: its chapter module is registered. A
// start point read from a save or a key table is checked here before anything
// is written for it.
#include <string_view>

#include "platform/module_registry.h"

namespace game {

bool ChapterBuilt(const platform::ModuleRegistry& modules, std::string_view level);

}  // namespace game
