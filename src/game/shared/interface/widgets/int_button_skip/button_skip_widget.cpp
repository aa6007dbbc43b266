/*
 * Supplies the skip button's values to the shared recharge button: its names, click message and
 * hot key, plus the recharge time from the player's custom mode or from the configuration entry
 * for a named mode.
 */
#include "game/shared/interface/widgets/int_button_skip/button_skip_widget.h"

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

ButtonSkipWidget::ButtonSkipWidget()
    : RechargeButton({kName, kPath, "button_skip", Event_ButtonSkip_Click, "skip_ready", kHotKey,
                      ModeHelp::skip}) {}

double ButtonSkipWidget::CustomValue() const {
  return world().record().gamemode_custom.skip_value;
}

double ButtonSkipWidget::ConfiguredTime(std::string_view mode_name) const {
  return world().platform().config().SkipRecharge(mode_name);
}

void ButtonSkipWidget::ClickEffects() { world().hubs().port.skip_mg = true; }

}  // namespace game
