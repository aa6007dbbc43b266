#include "game/game_install.h"

#include <fmt/printf.h>

#include "game/levels/common/port/port_modules.h"
#include "game/levels/level1/level1_modules.h"
#include "game/levels/menu/menu_modules.h"
#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

void InstallGame(platform::Platform& platform, GameInstallOptions options) {
  RegisterModules(platform.modules());
  if (options.content) {
    RegisterMenuModules(platform.modules());
    RegisterLevel1Modules(platform.modules());
  }
  InstallPortWindowHost(platform);
  InstallWorld(platform);
}

void InstallWorld(platform::Platform& platform) {
  platform.levels().SetWorldFactory(std::string(paths::kCommon),
                                    [&platform] { return std::make_unique<World>(platform); });
  platform.levels().SetChapterPath(
      [](std::string_view point) { return fmt::sprintf(paths::kChapterFormat, point, point); });
}

}  // namespace game
