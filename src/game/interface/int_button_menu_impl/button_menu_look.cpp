/*
 * Passes a press to the core, hands hover to the shared rules under the widget's name, and shows
 * the ornament by screen width.
 */
#include "game/interface/int_button_menu_impl/button_menu_look.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;

void ButtonMenuLook::Bind() {
  World* w = &world();
  On(kButton, InputEvent::MouseDown, [this] { PressCore(); });
  On(kButton, InputEvent::MouseEnter,
     [w] { w->hubs().common_impl.DialogButtonMouseEnter("int_button_menu"); });
  On(kButton, InputEvent::MouseLeave,
     [w] { w->hubs().common_impl.DialogButtonMouseLeave("int_button_menu"); });
}

// Only alpha changes here: 1 on a wide screen, 0 otherwise.
void ButtonMenuLook::Placed(bool wide) {
  world().platform().scene().SetNum(kOrnament, platform::Num::alp, wide ? 1.0 : 0.0);
}

}  // namespace game
