/*
 * Switches the main HUD widgets between shown and faded out, passing over one whose module or
 * scene object is absent. Showing takes effect at once, while hiding leaves an alpha track running
 * after the call.
 */
#include "game/levels/common/services/interface_visibility.h"

#include <string>

#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

void InterfaceVisibility::InterfaceSetVisible(bool visible) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  for (std::string_view widget : kWidgets) {
    if (!world_.Has(widget) || !scene.Exists(widget)) continue;
    const std::string name(widget);
    // A fade still running from an earlier hide must not undo a show.
    p.tracks().Stop(name, TrackTarget::Of(Num::alp));
    if (visible) {
      scene.SetNum(name, Num::input, 1.0);
      scene.SetNum(name, Num::visible, 1.0);
      scene.SetNum(name, Num::alp, 1.0);
      continue;
    }
    // Input goes before the fade begins, so a widget still seen fading takes none.
    scene.SetNum(name, Num::input, 0.0);
    p.tracks().Play(name, TrackTarget::Of(Num::alp), {{0.0, 0, {1.0}}, {kFadeSeconds, 0, {0.0}}},
                    false, nullptr);
  }
}

}  // namespace game
