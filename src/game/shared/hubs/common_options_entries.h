#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// Entries of the options dialog that the port layer adds: the legal texts
// and the support screen, which menu buttons and port dialogs call.
struct CommonOptionsEntries {
  HubFn<void()> OptionsPolicyDown{"dialog.options.PolicyDown"};
  HubFn<void()> OptionsTermsDown{"dialog.options.TermsDown"};
  HubFn<void()> OptionsSupportDown{"dialog.options.SupportDown"};
};

}  // namespace game
