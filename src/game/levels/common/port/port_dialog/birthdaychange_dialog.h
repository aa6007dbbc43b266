#pragma once
// The birthday dialog "birthdaychange", over the account dialog: sends the
// chosen date to the native side.
#include <memory>

#include "game/levels/common/port/port_dialog/birthday_picker.h"
#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class BirthdayChangeDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "birthdaychange";

  BirthdayChangeDialog(PortDialogFrame& frame, std::shared_ptr<BirthdayPicker> picker)
      : PortWindowDialog(frame, {.name = std::string(kName)}), picker_(std::move(picker)) {}

  void ButtonMouseDown(const std::string& button) override;
  void TryChangeBirthDay();

 private:
  void Prepare() override;

  std::shared_ptr<BirthdayPicker> picker_;
};

}  // namespace game
