#pragma once
// The consent dialog "gdpr", the legal-text dialog "privacy", the system
// rows' personal-data handlers and the options dialog's legal entries.
namespace game {

class PortDialogFrame;

// Registers them in the world's dialog registry; once per port_dialog module.
void RegisterConsentDialogs(PortDialogFrame& frame);

}  // namespace game
