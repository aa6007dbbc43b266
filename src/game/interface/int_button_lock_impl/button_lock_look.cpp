/*
 * Wires the lock button's input and shows its hover and its two lock heads. Each pointer event
 * goes first to the ButtonLockWidget core, and for enter and leave then to Hover here. LockAnim
 * swaps the heads and touches nothing else.
 */
#include "game/interface/int_button_lock_impl/button_lock_look.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_button_lock/button_lock_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {
constexpr double kButtonAnimTime = 0.3;

// Null when the widget is not registered, in which case the handlers skip the core but still run
// the look's own part.
ButtonLockWidget* Core(World& world) {
  return world.FindAs<ButtonLockWidget>(ButtonLockWidget::kName);
}
}  // namespace

void ButtonLockLook::Init() {
  // Hover reads this back by name, with the same number as fallback, so a changed constant alters
  // the fade time.
  SetConstant("BUTTON_ANIM_TIME", kButtonAnimTime);
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  // The button is put at its parent's origin on every Init, even when the layout was already
  // loaded.
  scene.SetNum(kButton, Num::pos_x, 0);
  scene.SetNum(kButton, Num::pos_y, 0);
  const platform::OwnerId owner = platform.lifetime().Current();
  World* w = &world();
  scene.SetHandler(kButton, InputEvent::MouseDown, platform::Handler{owner, [w](const Value&) {
                     if (auto* core = Core(*w)) core->MouseDown();
                   }});
  scene.SetHandler(kButton, InputEvent::MouseEnter, platform::Handler{owner, [w](const Value&) {
                     // The core hears of the pointer on every platform; only the cursor and the
                     // glow depend on Hover's desktop test.
                     if (auto* core = Core(*w)) core->MouseEnter();
                     if (auto* look = w->FindAs<ButtonLockLook>(kName)) look->Hover(true);
                   }});
  scene.SetHandler(kButton, InputEvent::MouseLeave, platform::Handler{owner, [w](const Value&) {
                     if (auto* core = Core(*w)) core->MouseLeave();
                     if (auto* look = w->FindAs<ButtonLockLook>(kName)) look->Hover(false);
                   }});
}

// Phones and tablets show no hover.
void ButtonLockLook::Hover(bool enter) {
  if (!world().hubs().cmn.IsPC()) return;
  overlays::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  HoverFade(world().platform(), kFocus, enter, ConstantOr("BUTTON_ANIM_TIME", kButtonAnimTime));
}

void ButtonLockLook::LockAnim(bool lock, const std::string& /*event_id*/) {
  platform::SceneGraph& scene = world().platform().scene();
  // Both heads are written from the same flag, so exactly one is visible. The change is immediate
  // and event_id is not used.
  scene.SetNum(kHeadLock, Num::visible, lock ? 0.0 : 1.0);
  scene.SetNum(kHeadUnlock, Num::visible, lock ? 1.0 : 0.0);
}

}  // namespace game
