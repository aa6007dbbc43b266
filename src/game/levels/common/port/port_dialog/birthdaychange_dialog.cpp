#include "game/levels/common/port/port_dialog/birthdaychange_dialog.h"

#include "platform/native_stand_in_account.h"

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

void BirthdayChangeDialog::TryChangeBirthDay() {
  Native(platform::account_calls::kChangeBirthday,
         platform::Value{{"day", picker_->ChosenDay()},
                         {"month", picker_->ChosenMonth()},
                         {"year", picker_->ChosenYear()}});
  Close();
}

}  // namespace game
