#pragma once
// The password-change dialog "passwordchange", over the account dialog. Its
// request carries no secret: the native side asks for the password itself.
#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class PasswordChangeDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "passwordchange";

  explicit PasswordChangeDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName)}) {}

  void ButtonMouseDown(const std::string& button) override;

 private:
  void Prepare() override;
};

}  // namespace game
