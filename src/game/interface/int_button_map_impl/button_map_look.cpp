/*
 * Gives the button area and its sprite the same press and hover handlers, so either one can take
 * the click, change the cursor and fade the focus.
 */
#include "game/interface/int_button_map_impl/button_map_look.h"

#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;

void ButtonMapLook::Bind() {
  for (std::string_view area : {kButton, kSprite}) {
    // Scenes that must not be left switch the group's input off.
    On(area, InputEvent::MouseDown, [this] {
      // The input number is read at each press, so a change made after Bind counts.
      if (world().platform().scene().GetNum(kGroup, platform::Num::input) >= 0.5) PressCore();
    });
    On(area, InputEvent::MouseEnter, [this] {
      SetCursor(true);
      FocusFadeTo(world().platform(), kFocus, kFocusAlpha);
    });
    On(area, InputEvent::MouseLeave, [this] {
      SetCursor(false);
      FocusFadeTo(world().platform(), kFocus, 0.0);
    });
  }
}

}  // namespace game
