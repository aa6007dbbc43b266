#include "game/game_install.h"

#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

void InstallGame(platform::Platform& platform) {
  RegisterModules(platform.modules());
  platform.levels().SetWorldFactory(std::string(paths::kCommon),
                                    [&platform] { return std::make_unique<World>(platform); });
}

}  // namespace game
