#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common`: message routing operations.
struct CommonRouting {
  // Stores the HUD timers and ends a dialogue volume fade; the closing
  // handler and the options dialog's way back to the main menu call it.
  HubFn<void()> ApplicationClose{"common.ApplicationClose"};

  // What the screen-mode routing asks of the options dialog; its owner
  // publishes them.
  // (check-box name) -> the dialog is applying that setting right now
  HubFn<bool(const std::string&)> OptionsIsChanged{"common.OptionsIsChanged"};
  // (check-box names): re-read their lights from the settings
  HubFn<void(const std::vector<std::string>&)> OptionsCheckSet{"common.OptionsCheckSet"};
};

}  // namespace game
