/*
 * Fills in the shared recharge button for hints: names, click message, payload field, hot key, and
 * the two sources FullTime draws on, the custom mode's value and the configured time.
 */
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"

#include "game/shared/common/message_ids.h"
#include "game/shared/world.h"

namespace game {

ButtonHintWidget::ButtonHintWidget()
    : RechargeButton({kName, kPath, "button_hint", Event_ButtonHint_Click, "hint_state", kHotKey,
                      ModeHelp::hint}) {}

double ButtonHintWidget::CustomValue() const {
  return world().record().gamemode_custom.hint_value;
}

double ButtonHintWidget::ConfiguredTime(std::string_view mode_name) const {
  return world().platform().config().HintRecharge(mode_name);
}

}  // namespace game
