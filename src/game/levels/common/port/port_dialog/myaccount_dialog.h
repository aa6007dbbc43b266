#pragma once
// The account dialog "myaccount": the player's name, password, e-mail,
// birthday and sex, the legal links and an information popup. Every opening
// brings the "account_info" notice 0.3 s later.
#include <string>

#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class MyAccountDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "myaccount";
  static constexpr std::string_view kChoice = "grd_dialog_myaccount_sex_choice";
  static constexpr std::string_view kPopup = "obj_dialog_myaccount_popup";
  static constexpr double kInfoDelay = 0.3;

  explicit MyAccountDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName)}) {}

  void ButtonMouseDown(const std::string& button) override;
  void Close() override;
  void TryChangeSex(const std::string& sex);
  void TryChangeMail();
  void TryShowInformation();
  void AccountInfoAccept();
  const std::string& current_sex() const { return current_sex_; }
  bool information_opened() const { return information_opened_; }

 private:
  void Prepare() override;
  void PlaceTexts();
  void PlaceLegalLinks();
  void PlaceInformationLink();
  void ShapePopup();
  void AttachChoice(const std::string& sex);
  void SetPopup(bool on);
  double Width(std::string_view object);
  double X(std::string_view object);

  std::string current_sex_ = "male";
  bool information_opened_ = false;
};

}  // namespace game
