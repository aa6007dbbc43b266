/*
 * Loads a HUD look's layout, lets the subclass bind its input, and places the root for the
 * screen's width. Init does the first two steps in that order; WideScreenUpdate does the placing
 * and then calls the Placed hook.
 */
#include "game/interface/hud_looks/placed_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

// The look is named after its core: "int_button_menu" gives "int_button_menu_impl", which is also
// the scene name of its root.
PlacedLook::PlacedLook(const PlacedLookSetup& setup)
    : ConstantLook(std::string(setup.core) + "_impl"), setup_(setup) {}

void PlacedLook::Init() {
  SetConstant("DIRECTION", setup_.direction);
  SetConstant("POSITION", setup_.position);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(Name()))
    LoadWidgetLayout(world(), setup_.path, platform::roots::kStorage);
  // Runs after the layout is there, since handlers are set on its objects.
  Bind();
}

bool PlacedLook::WideScreenUpdate() {
  const bool wide = world().platform().device().Widescreen();
  // With position 20, a wide screen gives x 20 and a narrow one 191. Direction 0 leaves x alone,
  // yet Placed still runs.
  if (setup_.direction != 0)
    world().platform().scene().SetNum(Name(), Num::pos_x,
                                      wide ? setup_.position : setup_.position + kNarrowShift);
  Placed(wide);
  return true;
}

void PlacedLook::On(std::string_view object, platform::InputEvent event, std::function<void()> fn) {
  platform::Platform& platform = world().platform();
  platform.scene().SetHandler(
      object, event,
      platform::Handler{platform.lifetime().Current(),
                        [fn = std::move(fn)](const platform::Value&) { fn(); }});
}

// The core is found by name at each press, so a core that is absent makes the press do nothing.
void PlacedLook::PressCore() {
  if (auto* core = world().FindAs<HudWidget>(setup_.core)) core->MouseDown();
}

void PlacedLook::SetCursor(bool hand) {
  overlays::SetCursor(world(), hand ? "CURSOR_HAND" : "CURSOR_DEFAULT");
}

}  // namespace game
