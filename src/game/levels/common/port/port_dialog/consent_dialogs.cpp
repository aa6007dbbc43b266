/*
 * Builds the consent dialogs and links them to the legal entries and the personal-data handlers.
 * One PrivacyDialog serves both the registry and LegalEntries, so the document type chosen by a
 * legal entry is set on the very dialog that is shown.
 */
#include "game/levels/common/port/port_dialog/consent_dialogs.h"

#include <memory>

#include "game/levels/common/port/port_dialog/gdpr_dialog.h"
#include "game/levels/common/port/port_dialog/legal_entries.h"
#include "game/levels/common/port/port_dialog/personal_data.h"
#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/levels/common/port/port_dialog/privacy_dialog.h"

namespace game {

void RegisterConsentDialogs(PortDialogFrame& frame) {
  auto privacy = std::make_shared<PrivacyDialog>(frame);
  auto legal = std::make_shared<LegalEntries>(frame, privacy);
  // The consent dialog and the options entries share one LegalEntries.
  AddPortDialog(frame, std::make_shared<GdprDialog>(frame, legal));
  AddPortDialog(frame, privacy);
  LegalEntries::Publish(legal);
  // This is not registered as a dialog; the three callbacks share it and their captures keep it
  // alive.
  auto data = std::make_shared<PersonalData>(frame);
  frame.AddSystemHandler("LoadData", [data] { data->LoadData(); });
  frame.AddSystemHandler("DeleteData", [data] { data->DeleteData(); });
  frame.SetSystemBodyText("loaddata", [data] { return data->LoadedText(); });
}

std::vector<std::string_view> ConsentDialogObjects() {
  return {"wnd_dialog_gdpr",           "txt_dialog_gdpr",
          "txt_dialog_gdpr_title",     "spr_dialog_gdpr_title_icon",
          "wnd_dialog_privacy",        "spr_dialog_privacy_back",
          "grd_dialog_privacy",        PrivacyDialog::kRoot,
          PrivacyDialog::kLine,        "txt_dialog_privacy_title",
          "grd_dialog_privacy_scroll", PrivacyDialog::kThumb,
          PrivacyDialog::kThumbInput,  PrivacyDialog::kDrag};
}

}  // namespace game
