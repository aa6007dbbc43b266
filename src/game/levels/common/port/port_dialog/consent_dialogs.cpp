#include "game/levels/common/port/port_dialog/consent_dialogs.h"

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"

namespace game {

void RegisterConsentDialogs(PortDialogFrame& /*frame*/) {}

std::vector<std::string_view> ConsentDialogObjects() { return {}; }

}  // namespace game
