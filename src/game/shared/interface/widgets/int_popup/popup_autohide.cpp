/*
 * Runs one named timer that hides the popup through the interface hub, with armed_ keeping a
 * running countdown from being restarted.
 */
#include "game/shared/interface/widgets/int_popup/popup_autohide.h"

#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"

namespace game {

void PopupAutoHide::Init(World& world) {
  armed_ = false;
  platform::Platform& platform = world.platform();
  if (!platform.scene().Exists(kTimer)) platform.timers().Create(kTimer, InterfaceWidget_Top_Name);
  platform.timers().Stop(kTimer);
}

void PopupAutoHide::Arm(World& world) {
  if (armed_) return;
  armed_ = true;
  World* w = &world;
  world.platform().timers().Start(kTimer, kDelay, [this, w] {
    // Cleared before the hide, so the next popup can arm the timer again.
    armed_ = false;
    w->hubs().interface.PopupHide();
  });
}

}  // namespace game
