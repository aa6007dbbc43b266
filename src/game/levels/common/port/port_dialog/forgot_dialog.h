#pragma once
// The forgotten-password dialog "forgot": sends the typed name to the native
// side's recovery, then hands over to "resetpassword".
#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class ForgotDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "forgot";
  static constexpr std::string_view kNameField = "ted_dialog_forgot_name";

  explicit ForgotDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName)}) {}

  void ButtonMouseDown(const std::string& button) override;
  void TryRecoverPassword();

 private:
  void Prepare() override;
};

}  // namespace game
