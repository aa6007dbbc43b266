#pragma once
// The sign-in dialog and the account dialogs around it ("signin", "forgot",
// "resetpassword", "myaccount", "passwordchange", "birthdaychange") and the
// system rows' account handlers.
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class PortDialogFrame;

class PortAccountDialogs {
 public:
  virtual ~PortAccountDialogs() = default;
  // Ends the sign-in result subscription (port_dialog's Destroy).
  virtual void Unsubscribe() = 0;
};

// Registers the dialogs, builds the birthday picker's rows and subscribes the
// sign-in result handler; once per port_dialog module.
std::unique_ptr<PortAccountDialogs> RegisterAccountDialogs(PortDialogFrame& frame);

// The scene objects these dialogs name, for the module's declared content.
std::vector<std::string_view> AccountDialogObjects();

}  // namespace game
