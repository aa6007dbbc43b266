#pragma once
// The sign-in dialog "signin": a sign-in by name and password or by one of
// three outside accounts. The native side does the sign-in and answers later
// with its result notice; the password field keeps no typed character.
#include <string>

#include "game/levels/common/port/port_dialog/port_window_dialog.h"
#include "platform/message_bus.h"

namespace game {

class SigninDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "signin";
  static constexpr std::string_view kPassword = "ted_dialog_signin_password";
  static constexpr std::string_view kAppleButton = "but_dialog_signin_button_apple";

  explicit SigninDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName), .fade_back_on_close = false}) {}

  void ButtonMouseDown(const std::string& button) override;
  // source: "" for name and password, "fb", "apple" or "google".
  void TrySignIn(const std::string& source);
  void HandleResult(const platform::Value& result);
  void TrySignErrorOk();

 private:
  void Prepare() override;
  void SetButtonWhiteWidth(const std::string& name, double width);
  void HideAppleButton();
};

}  // namespace game
