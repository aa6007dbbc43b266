#pragma once
// The options dialog's legal entries: the privacy policy, the terms of use
// (both shown in the dialog "privacy" by way of the native side) and the
// native support screen.
#include <memory>

namespace game {

class PortDialogFrame;
class PrivacyDialog;

class LegalEntries {
 public:
  LegalEntries(PortDialogFrame& frame, std::shared_ptr<PrivacyDialog> privacy)
      : frame_(frame), privacy_(std::move(privacy)) {}

  void PolicyDown();
  void TermsDown();
  void SupportDown();
  // Puts the three on the options dialog's entries of `common`.
  static void Publish(const std::shared_ptr<LegalEntries>& entries);

 private:
  void ShowDocument(const char* type, const char* info);

  PortDialogFrame& frame_;
  std::shared_ptr<PrivacyDialog> privacy_;
};

}  // namespace game
