#include "game/interface/int_button_reset_impl/button_reset_look.h"

#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;

void ButtonResetLook::Bind() {
  On(kButton, InputEvent::MouseDown, [this] { PressCore(); });
  On(kButton, InputEvent::MouseEnter, [this] {
    SetCursor(true);
    Hover(1.0);
  });
  On(kButton, InputEvent::MouseLeave, [this] {
    SetCursor(false);
    Hover(0.0);
  });
}

// The animation runs from the sprite's alpha, so both take the same time.
void ButtonResetLook::Hover(double to) {
  platform::Platform& platform = world().platform();
  if (!platform.device().PerformanceMode()) FocusFadeFrom(platform, kFocusAnim, kFocus, to);
  FocusFadeTo(platform, kFocus, to);
}

}  // namespace game
