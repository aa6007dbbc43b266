/*
 * Turns start points into chapter module paths and reads them back from the registry's paths, both
 * through the one chapter format.
 */
#include "game/start_points.h"

#include <fmt/printf.h>

#include "game/shared/module_paths.h"
#include "platform/log.h"
#include "platform/start_trigger.h"

namespace game {

namespace {

// The fixed text of the chapter path format before its first point.
std::string_view ChapterPrefix() {
  const std::string_view format = paths::kChapterFormat;
  // The text before the first placeholder is enough to discard unrelated paths cheaply.
  return format.substr(0, format.find("%s"));
}

}  // namespace

std::string ChapterPath(std::string_view point) {
  return fmt::sprintf(paths::kChapterFormat, point, point);
}

std::vector<std::string> StartPoints(const platform::ModuleRegistry& modules) {
  std::vector<std::string> points;
  const std::string_view prefix = ChapterPrefix();
  for (const std::string& path : modules.Paths()) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(path).substr(prefix.size());
    const std::string point(rest.substr(0, rest.find('/')));
    // Rebuilding the full path rejects other modules that share the prefix and folder, so a
    // chapter's submodules add no duplicate points.
    if (platform::IsStartWord(point) && ChapterPath(point) == path) points.push_back(point);
  }
  return points;
}

}  // namespace game
