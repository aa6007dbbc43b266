/*
 * Lays out the forgotten-password dialog and, on "send", passes the typed name to the native side,
 * closes itself and opens "resetpassword" without waiting for an answer.
 */
#include "game/levels/common/port/port_dialog/forgot_dialog.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void ForgotDialog::Prepare() {
  LayOutDecoratedFrame(600, 350);
  SizeButtonPair("cancel", "send");
}

void ForgotDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "send")
    TryRecoverPassword();
  else if (button == "back")
    Close();
}

void ForgotDialog::TryRecoverPassword() {
  const Value typed = scene().GetParam(kNameField, "text");
  // A text parameter that is not a string is sent as an empty name, since get would throw on it.
  Native(platform::account_calls::kRecoverPassword,
         Value{{"name", typed.is_string() ? typed.get<std::string>() : std::string()}});
  Close();
  world().hubs().common.DialogWindowShow("resetpassword", std::nullopt, false);
}

}  // namespace game
