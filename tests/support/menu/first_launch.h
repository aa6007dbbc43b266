#pragma once
// A first launch's own clicks and keys, as a new player gives them: the
// consent's accept and a name typed on the add-profile dialog.
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace testing_support {

inline void RunAction(platform::Platform& p, const std::string& name, const platform::Value& args) {
  p.Dispatch([&] { p.actions().Run(name, args, platform::Value::object()); });
}

// The consent dialog's accept, as the player's click.
inline bool AcceptConsent(platform::Platform& p) {
  return p.Click("but_dialog_gdpr_button_accept");
}

// A name typed on the add-profile dialog's keys over its default, then OK.
inline bool TypeProfileName(platform::Platform& p, std::string_view name) {
  for (int i = 0; i < 12; ++i) RunAction(p, "DialogBackspaceTap", platform::Value::array());
  for (char c : name) RunAction(p, "DialogKeyTap", platform::Value::array({std::string(1, c)}));
  return p.Click("dialog_addprofile_button_center");
}

}  // namespace testing_support
