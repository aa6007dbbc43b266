/*
 * Brings widget roots into the scene and hangs them in the HUD tree. EnsureWidgetRoot loads a
 * layout on demand through LoadWidgetLayout, and the two placing functions then set parent and
 * depth, so a root should be ensured before it is placed.
 */
#include "game/shared/interface/widget_layout.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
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

bool EnsureWidgetRoot(World& world, std::string_view name, std::string_view module_path) {
  platform::SceneGraph& scene = world.platform().scene();
  // A root already in the scene is not loaded again. The load's result is ignored because a layout
  // may load and still lack this root; the second Exists settles it.
  if (!scene.Exists(name)) LoadWidgetLayout(world, module_path, world.hubs().interface.originhub);
  return scene.Exists(name);
}

void PlaceWidgetRoot(World& world, std::string_view name, int pos_z) {
  platform::SceneGraph& scene = world.platform().scene();
  scene.Attach(name, world.hubs().interface.originhub);
  scene.SetNum(name, platform::Num::pos_z, pos_z);
}

void PlaceWidgetInSlot(World& world, std::string_view name, std::string_view slot, int pos_z) {
  // Placed under the HUD root first, so that a missing slot still leaves the widget attached at
  // its depth.
  PlaceWidgetRoot(world, name, pos_z);
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(slot)) {
    world.log().Write(fmt::format("{}: no slot '{}'; left under the HUD root", name, slot));
    return;
  }
  scene.Attach(name, slot);
  scene.SetNum(name, platform::Num::pos_z, pos_z);
}

}  // namespace game
