#pragma once
// The start points a world can start at: the chapters whose module is
// registered. They are read from the registry the engine switches by, so a
// new chapter's registration list adds its point and nothing else names it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/module_registry.h"

namespace game {

// The module path of the chapter a start point names.
std::string ChapterPath(std::string_view point);

// The start points whose chapter module the registry holds, sorted.
std::vector<std::string> StartPoints(const platform::ModuleRegistry& modules);

}  // namespace game
