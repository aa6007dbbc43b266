#pragma once
// The reset-password notice "resetpassword", after a recovery was sent.
#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class ResetPasswordDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "resetpassword";

  explicit ResetPasswordDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName)}) {}

  void ButtonMouseDown(const std::string& button) override;

 private:
  void Prepare() override;
};

}  // namespace game
