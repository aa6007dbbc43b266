/*
 * Loads the pin button's layout and look, hangs it under the inventory anchor and turns a click
 * into opening or closing the inventory. MouseDown sends the click message, then reads the flag
 * that SetLock stores, so SetLock has to run inside that send for the click to act on the new
 * value. The texture-reload subscription taken in Init is given back in Destroy.
 */
#include "game/shared/interface/widgets/int_button_lock/button_lock_widget.h"

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_button_lock/button_lock_look_calls.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

ButtonLockWidget::ButtonLockWidget() : HudWidget(std::string(kName)) {
  DefineOperation("MouseDown", [this](const Value&) { MouseDown(); });
}

void ButtonLockWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  if (!scene.Exists(kName)) return;
  // Until SetLock runs again the flag is unset, and MouseDown takes that as false and opens the
  // inventory.
  state_lock_.reset();
  event_anim_end_.clear();
  world().hubs().interface.LoadImplementation("button_lock", std::nullopt);
  if (scene.Exists(kAnchor))
    scene.Attach(kName, kAnchor);
  else
    world().log().Write("int_button_lock: no inventory anchor obj_int_inventory_lock");
  scene.SetNum(kName, Num::pos_z, pos_z);
  // A repeated Init drops the earlier subscription first, so one reload never runs the handler
  // twice.
  if (reload_ != platform::kNoSubscription) platform.bus().Unsubscribe(reload_);
  // The handler captures the world and not the widget, so it touches no widget member when it
  // runs.
  World* w = &world();
  reload_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                     [w](const Value&) {
                                       w->hubs().interface.WideScreenUpdate("button_lock");
                                     });
}

bool ButtonLockWidget::Destroy() {
  if (reload_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(reload_);
  reload_ = platform::kNoSubscription;
  return true;
}

ButtonLockLookCalls* ButtonLockWidget::Look() const {
  return world().FindAs<ButtonLockLookCalls>(ButtonLockLookCalls::kName);
}

// The framework handles the message before the send returns, so the flag
// read afterwards is the new one.
bool ButtonLockWidget::MouseDown() {
  world().platform().bus().Send(Event_ButtonLock_Click, Value::object());
  Interface& hud = world().hubs().interface;
  if (state_lock_.value_or(false))
    hud.InventoryClose();
  else
    hud.InventoryOpen();
  return true;
}

void ButtonLockWidget::SetLock(bool lock) {
  event_anim_end_["set_lock"] = lock;
  if (auto* look = Look()) look->LockAnim(lock, "set_lock");
  state_lock_ = lock;
}

}  // namespace game
