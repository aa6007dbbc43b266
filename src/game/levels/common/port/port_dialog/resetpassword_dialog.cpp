/*
 * Sizes the frame to 600 by 400 and sets the send button's width; every press clicks, but only
 * send closes.
 */
#include "game/levels/common/port/port_dialog/resetpassword_dialog.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void ResetPasswordDialog::Prepare() {
  LayOutDecoratedFrame(600, 400);
  world().hubs().port_common.SetButtonWidth("dialog_resetpassword_button_send", std::nullopt);
}

void ResetPasswordDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "send") Close();
}

}  // namespace game
