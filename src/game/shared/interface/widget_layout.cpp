#include "game/shared/interface/widget_layout.h"

#include <fmt/format.h>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

bool LoadWidgetLayout(World& world, std::string_view module_path, std::string_view parent) {
  platform::Platform& platform = world.platform();
  // The scene file sits beside the module, so name a file inside its folder.
  const auto file = platform.loader().ScenePath(platform.AssetsRoot(),
                                                std::string(module_path) + "/scene");
  if (file.empty() || !platform.loader().LoadFile(file, parent)) {
    world.log().Write(fmt::format("widget: no layout for '{}'", module_path));
    return false;
  }
  return true;
}

}  // namespace game
