/*
 * Opens the legal documents and the support screen for several callers: the consent dialog calls
 * it directly, the options and account dialogs through the common hub.
 */
#include "game/levels/common/port/port_dialog/legal_entries.h"

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/levels/common/port/port_dialog/privacy_dialog.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void LegalEntries::ShowDocument(const char* type, const char* info) {
  World& world = frame_.world();
  world.hubs().common.button_click_sound();
  // The type is set before the bridge call that shows "privacy", so the dialog already knows which
  // document it stands for when it opens.
  privacy_->SetType(type);
  platform::NativeBridge& bridge = world.platform().bridge();
  bridge.Call(platform::NativeBridge::kPortWindow, Value{{"args", {"dialog", "show", "privacy"}}});
  bridge.Call(platform::account_calls::kSetPortInfo, Value{{"info", info}});
}

void LegalEntries::PolicyDown() { ShowDocument("policy", "INFO PolicyDown INFO"); }
void LegalEntries::TermsDown() { ShowDocument("terms", "INFO TermsDown INFO"); }

void LegalEntries::SupportDown() {
  World& world = frame_.world();
  world.hubs().common.button_click_sound();
  world.platform().bridge().Call(platform::account_calls::kOpenSupport, Value::object());
}

// Each callback holds the shared pointer, so the entries live as long as the hub keeps them. The
// frame is held by reference and has to outlive them.
void LegalEntries::Publish(const std::shared_ptr<LegalEntries>& entries) {
  CommonDialogs& common = entries->frame_.world().hubs().common;
  common.OptionsPolicyDown = [entries] { entries->PolicyDown(); };
  common.OptionsTermsDown = [entries] { entries->TermsDown(); };
  common.OptionsSupportDown = [entries] { entries->SupportDown(); };
}

}  // namespace game
