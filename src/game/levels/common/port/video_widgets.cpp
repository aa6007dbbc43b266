/*
 * One flag drives visibility, fade and input for each listed HUD widget, so a hidden one also
 * stops taking input.
 */
#include "game/levels/common/port/video_widgets.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void WidgetSetForVideo(World& world, bool visible) {
  Interface& hud = world.hubs().interface;
  for (std::string_view widget : kWidgetsForVideo) {
    hud.WidgetSetVisible(widget, visible, {.fade = visible});
    hud.WidgetSetInput(widget, visible);
  }
}

}  // namespace game
