/*
 * Lays out the password-change window and, on a click, sends the native request for "change"
 * before closing; "cancel" closes without a request, other names only sound.
 */
#include "game/levels/common/port/port_dialog/passwordchange_dialog.h"

#include <nlohmann/json.hpp>

#include "platform/native_stand_in_account.h"

namespace game {

void PasswordChangeDialog::Prepare() {
  LayOutDecoratedFrame(600, 400);
  SizeButtonPair("cancel", "ok");
}

void PasswordChangeDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "change")
    Native(platform::account_calls::kChangePassword, platform::Value::object());
  if (button == "change" || button == "cancel") Close();
}

}  // namespace game
