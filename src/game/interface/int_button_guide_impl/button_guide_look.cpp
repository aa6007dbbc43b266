/*
 * Loads the guide button's layout, wires its mouse input and places it for the screen width.
 * Presses go on to the ButtonGuideWidget, which holds the button's behaviour, while enter and
 * leave come back to Hover here for the cursor and the glow. Init has to run first, since the
 * other methods write to objects of the layout.
 */
#include "game/interface/int_button_guide_impl/button_guide_look.h"

#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_button_guide/button_guide_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

void ButtonGuideLook::Init() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // A layout already in the scene is kept, so a repeated Init only sets the handlers again.
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  const platform::OwnerId owner = platform.lifetime().Current();
  World* w = &world();
  scene.SetHandler(
      kButton, InputEvent::MouseDown,
      platform::Handler{owner, [w](const Value&) {
                          // The widget is looked up at each press rather than held by pointer, so
                          // a press with no such widget registered does nothing.
                          if (auto* core = w->FindAs<ButtonGuideWidget>(ButtonGuideWidget::kName))
                            core->MouseDown();
                        }});
  scene.SetHandler(kButton, InputEvent::MouseEnter,
                   platform::Handler{owner, [w](const Value&) {
                                       if (auto* look = w->FindAs<ButtonGuideLook>(kName))
                                         look->Hover(true);
                                     }});
  scene.SetHandler(kButton, InputEvent::MouseLeave,
                   platform::Handler{owner, [w](const Value&) {
                                       if (auto* look = w->FindAs<ButtonGuideLook>(kName))
                                         look->Hover(false);
                                     }});
}

bool ButtonGuideLook::WideScreenUpdate() {
  platform::Platform& platform = world().platform();
  // The root stands at 1160 on a wide screen and at 1160 - 171 = 989 otherwise.
  platform.scene().SetNum(kName, Num::pos_x,
                          platform.device().Widescreen() ? POSITION : POSITION - kNarrowShift);
  return true;
}

void ButtonGuideLook::Hover(bool enter) {
  platform::SceneGraph& scene = world().platform().scene();
  // The glow must be active and visible before its fade in can be seen. On leave both stay on, and
  // the fade alone takes the glow away.
  if (enter) {
    scene.SetNum(kFocus, Num::active, 1.0);
    scene.SetNum(kFocus, Num::visible, 1.0);
  }
  overlays::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  HoverFade(world().platform(), kFocus, enter, kHoverTime);
}

}  // namespace game
