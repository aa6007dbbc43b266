/*
 * Carries a HUD widget from its setup to the screen: Init loads the root, places it, loads the
 * look and subscribes to the texture notice, and Destroy ends that subscription. MessageButton
 * adds a press that sends one fixed message.
 */
#include "game/shared/interface/widgets/hud_core/looked_widget.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

// The setup holds string views, not copies, so the text behind them must outlive the widget.
LookedWidget::LookedWidget(const LookedWidgetSetup& setup)
    : HudWidget(std::string(setup.name)), setup_(setup) {}

void LookedWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), setup_.name, setup_.path)) return;
  Place(pos_z);
  world().hubs().interface.LoadImplementation(std::string(setup_.look), std::nullopt);
  // Drops the subscription of an earlier Init, so repeated calls leave one handler, not several.
  Destroy();
  World* w = &world();
  const std::string look(setup_.look);
  // The handler captures the world and a copied look name rather than this widget.
  textures_ = world().platform().bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w, look](const Value&) { w->hubs().interface.WideScreenUpdate(look); });
}

void LookedWidget::Place(int pos_z) {
  if (setup_.slot.empty())
    PlaceWidgetRoot(world(), setup_.name, pos_z);
  else
    PlaceWidgetInSlot(world(), setup_.name, setup_.slot, pos_z);
}

bool LookedWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

MessageButton::MessageButton(const LookedWidgetSetup& setup, std::string_view message)
    : LookedWidget(setup), message_(message) {
  DefineOperation("MouseDown", [this](const Value&) { MouseDown(); });
}

bool MessageButton::MouseDown() {
  world().platform().bus().Send(message_, Value::object());
  return true;
}

}  // namespace game
