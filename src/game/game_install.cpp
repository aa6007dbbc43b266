#include "game/game_install.h"

#include <fmt/printf.h>

#include "game/levels/common/port/port_modules.h"
#include "game/levels/level1/level1_modules.h"
#include "game/levels/menu/menu_modules.h"
#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

std::shared_ptr<ReplayCatalogue> InstallGame(platform::Platform& platform,
                                             GameInstallOptions options) {
  auto replays = std::make_shared<ReplayCatalogue>();
  RegisterModules(platform.modules());
  if (options.content) {
    RegisterMenuModules(platform.modules());
    RegisterLevel1Modules(platform.modules());
    AddLevel1Replays(*replays);
  }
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
  platform.levels().SetChapterPath(
      [](std::string_view point) { return fmt::sprintf(paths::kChapterFormat, point, point); });
}

}  // namespace game
