/*
 * Shows the strategy guide button and turns its press into the click message. Init loads root and
 * look, places the root and subscribes to the texture notice, at which the look is laid out again;
 * Destroy ends the subscription.
 */
#include "game/shared/interface/widgets/int_button_guide/button_guide_widget.h"

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

ButtonGuideWidget::ButtonGuideWidget() : HudWidget(std::string(kName)) {
  DefineOperation("MouseDown", [this](const Value&) { MouseDown(); });
}

void ButtonGuideWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("button_guide", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  // Releases the subscription of an earlier Init, which assigning textures_ below would lose track
  // of.
  Destroy();
  World* w = &world();
  textures_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("button_guide"); });
}

bool ButtonGuideWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  // Clearing the id makes a second Destroy do nothing.
  textures_ = platform::kNoSubscription;
  return true;
}

bool ButtonGuideWidget::MouseDown() {
  // Only the report depends on the device; the click message goes out everywhere, after it.
  if (overlays::OnDevice(world()))
    overlays::Report(world(), Value{{"event", "strategy_guide_button"}});
  world().platform().bus().Send(Event_ButtonGuide_Click, Value::object());
  return true;
}

}  // namespace game
