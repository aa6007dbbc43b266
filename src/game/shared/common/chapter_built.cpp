/*
 * Answers from the module registry, but refuses the menu and whatever IsStartWord rejects before
 * the name goes into a module path.
 */
#include "game/shared/common/chapter_built.h"

#include <string>

#include <fmt/printf.h>

#include "game/shared/module_paths.h"
#include "platform/start_trigger.h"

namespace game {

bool ChapterBuilt(const platform::ModuleRegistry& modules, std::string_view level) {
  if (level == "menu" || !platform::IsStartWord(level)) return false;
  const std::string name(level);
  return modules.Exists(fmt::sprintf(paths::kChapterFormat, name, name));
}

}  // namespace game
