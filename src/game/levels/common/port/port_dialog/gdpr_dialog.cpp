/*
 * Handles the consent dialog's buttons: the two document links go to the shared LegalEntries and
 * leave this dialog open, while "accept" finishes it.
 */
#include "game/levels/common/port/port_dialog/gdpr_dialog.h"

#include "game/levels/common/port/port_dialog/legal_entries.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void GdprDialog::Prepare() {
  World& w = world();
  // The supported language list holds only English, so every device reads it.
  if (w.platform().device().PlatformName() == "ios" && w.hubs().port.ios_lang() == "en")
    scene().SetParam("txt_dialog_gdpr", "text", Value(std::string(kIosText)));
  // Centring comes last in the preparation, each time the dialog is prepared.
  w.hubs().port_common.SetObjectsCentered({"spr_dialog_gdpr_title_icon", "txt_dialog_gdpr_title"},
                                          15.0);
}

void GdprDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "privacypolicy")
    legal_->PolicyDown();
  else if (button == "termsofuse")
    legal_->TermsDown();
  else if (button == "accept")
    Accept();
}

// The native side is told of the consent before the intro room is sent on to its next step; the
// dialog closes after both.
void GdprDialog::Accept() {
  Native(platform::account_calls::kSetConsent, Value{{"value", 1}});
  CallRoom("rm_intro", "gdprAcceptNextStep");
  Close();
}

}  // namespace game
