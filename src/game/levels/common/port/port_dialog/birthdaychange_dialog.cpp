#include "game/levels/common/port/port_dialog/birthdaychange_dialog.h"

namespace game {

void BirthdayChangeDialog::Prepare() {
  // The current year is chosen; the day and month lists keep theirs.
  picker_->SetPosition(BirthdayPicker::Year, kCurrentYear - kStartYear - 1);
  LayOutDecoratedFrame(600, 420);
  SizeButtonPair("cancel", "change");
}

void BirthdayChangeDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "change")
    TryChangeBirthDay();
  else if (button == "cancel")
    Close();
}

// A birthday is personal data: the chosen date is neither kept nor sent.
void BirthdayChangeDialog::TryChangeBirthDay() { Close(); }

}  // namespace game
