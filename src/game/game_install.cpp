#include "game/game_install.h"

#include "game/levels/common/port/port_modules.h"
#include "game/levels/level1/level1_modules.h"
#include "game/levels/menu/menu_modules.h"
#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "game/start_points.h"

namespace game {

void RegisterGameModules(platform::ModuleRegistry& modules, const GameInstallOptions& options) {
  RegisterModules(modules);
  if (!options.content) return;
  RegisterMenuModules(modules);
  RegisterLevel1Modules(modules);
}

std::shared_ptr<ReplayCatalogue> InstallGame(platform::Platform& platform,
                                             GameInstallOptions options) {
  auto replays = std::make_shared<ReplayCatalogue>();
  RegisterGameModules(platform.modules(), options);
  if (options.content) AddLevel1Replays(*replays);
  InstallPortWindowHost(platform);
  InstallWorld(platform, replays);
  return replays;
}

void InstallWorld(platform::Platform& platform) {
  InstallWorld(platform, std::make_shared<const ReplayCatalogue>());
}

void InstallWorld(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays) {
  // The factory keeps the catalogue, so it lives as long as the engine's worlds.
  platform.levels().SetWorldFactory(std::string(paths::kCommon), [&platform, replays] {
    return std::make_unique<World>(platform, replays);
  });
  platform.levels().SetChapterPath(ChapterPath);
}

}  // namespace game
