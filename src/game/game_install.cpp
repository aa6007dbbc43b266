/*
 * Fills the module registry with the game's modules and gives the level switcher what it needs to
 * build worlds and find chapters. InstallGame runs the whole sequence: modules and replay rows,
 * the port window host, then the world factory.
 */
#include "game/game_install.h"

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/port/port_modules.h"
#include "game/levels/menu/menu_modules.h"
#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "game/start_points.h"
#include "platform/log.h"

namespace game {

void RegisterGameModules(platform::ModuleRegistry& modules, ReplayCatalogue& replays,
                         const GameInstallOptions& options) {
  RegisterModules(modules);
  // Without content the menu and the chapters both stay out, even when a chapter list is set.
  if (!options.content) return;
  RegisterMenuModules(modules);
  if (options.chapters) RegisterChapters(modules, replays, *options.chapters);
}

std::vector<std::string> GameStartPoints() {
  // A throwaway registry is filled with default options, so the answer includes the menu and the
  // default chapters; the replay rows gathered on the way are dropped.
  platform::Log log;
  platform::ModuleRegistry modules(log);
  ReplayCatalogue replays;
  RegisterGameModules(modules, replays, {});
  return StartPoints(modules);
}

std::shared_ptr<ReplayCatalogue> InstallGame(platform::Platform& platform,
                                             GameInstallOptions options) {
  auto replays = std::make_shared<ReplayCatalogue>();
  RegisterGameModules(platform.modules(), *replays, options);
  InstallPortWindowHost(platform);
  InstallWorld(platform, replays, options.chapters);
  return replays;
}

void InstallWorld(platform::Platform& platform) {
  InstallWorld(platform, std::make_shared<const ReplayCatalogue>(), DefaultChapterCatalogue());
}

void InstallWorld(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays,
                  std::shared_ptr<const ChapterCatalogue> chapters) {
  // The factory keeps the catalogues, so they live as long as the engine's worlds.
  if (!chapters) chapters = DefaultChapterCatalogue();
  // A null chapter list has become the default one by now, so each world gets a usable catalogue.
  platform.levels().SetWorldFactory(std::string(paths::kCommon), [&platform, replays, chapters] {
    return std::make_unique<World>(platform, replays, chapters);
  });
  platform.levels().SetChapterPath(ChapterPath);
}

}  // namespace game
