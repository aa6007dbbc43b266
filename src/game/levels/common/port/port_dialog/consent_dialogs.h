#pragma once
// The consent dialog "gdpr", the legal-text dialog "privacy", the system
// rows' personal-data handlers and the options dialog's legal entries.
#include <string_view>
#include <vector>

namespace game {

class PortDialogFrame;

// Registers them in the world's dialog registry; once per port_dialog module.
void RegisterConsentDialogs(PortDialogFrame& frame);

// The scene objects these dialogs name, for the module's declared content.
std::vector<std::string_view> ConsentDialogObjects();

}  // namespace game
