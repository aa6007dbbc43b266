/*
 * Repairs the saved place of a run in the in-memory record before the run goes on. The chapter is
 * tested against the names of the run's type, then the room against the module files of that
 * chapter. The caller gets only the chapter back and must read the room from the record after the
 * call, since it may have been dropped.
 */
#include "game/shared/common/run_place.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/chapter_directory.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace game {

namespace {

bool RunRoomOf(World& world, const std::string& chapter, const std::string& room) {
  // For "rm_map2" the module path is built from the chapter, the full name and "map2". A name
  // without an underscore is no room.
  const std::size_t cut = room.find('_');
  return cut != std::string::npos &&
         world.platform().modules().Exists(
             fmt::sprintf(paths::kChapterModuleFormat, chapter, room, room.substr(cut + 1)));
}

}  // namespace

std::optional<std::string> CheckedRunChapter(World& world, const std::string& type) {
  // Indexing adds an empty progress set when the type has none yet, even if the function then
  // returns nothing.
  ProgressCommon& run = world.record().progress[type].common;
  const std::vector<std::string> chapters = world.chapters().NamesOfType(type);
  platform::Log& log = world.log();
  if (chapters.empty()) {
    log.Write(fmt::format("run '{}': the game has no chapter of this run; it stays put",
                          platform::ForTrace(type)));
    return std::nullopt;
  }
  if (std::find(chapters.begin(), chapters.end(), run.chapter) == chapters.end()) {
    log.Write(
        fmt::format("run '{}': the saved chapter '{}' is no chapter of this run; it starts "
                    "at '{}'",
                    platform::ForTrace(type), platform::ForTrace(run.chapter), chapters.front()));
    run.chapter = chapters.front();
    // The saved room belonged to the rejected chapter, so it is dropped without a test of its own.
    run.currentroom.reset();
    return run.chapter;
  }
  if (run.currentroom && !RunRoomOf(world, run.chapter, *run.currentroom)) {
    log.Write(
        fmt::format("run '{}': the saved room '{}' is no room of '{}'; it starts at its "
                    "first room",
                    platform::ForTrace(type), platform::ForTrace(*run.currentroom), run.chapter));
    run.currentroom.reset();
  }
  return run.chapter;
}

}  // namespace game
