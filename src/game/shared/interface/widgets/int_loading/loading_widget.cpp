/*
 * Brings up the shell's layout and its look, then hangs the look's root under the shell's root.
 */
#include "game/shared/interface/widgets/int_loading/loading_widget.h"

#include <fmt/format.h>

#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

void LoadingWidget::Init() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  auto* look = dynamic_cast<HudLook*>(world().LoadModule(kLookPath));
  if (!look) {
    world().log().Write(fmt::format("int_loading: no look '{}'", kLookPath));
    return;
  }
  look->Init();
  if (!scene.Exists(kLookRoot)) LoadWidgetLayout(world(), kLookPath, platform::roots::kStorage);
  // Attaching needs both ends, and either layout load may leave its root absent; the shell then
  // stays without its look.
  if (scene.Exists(kLookRoot) && scene.Exists(kName)) scene.Attach(kLookRoot, kName);
}

}  // namespace game
