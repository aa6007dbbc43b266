#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: hint and skip buttons, composite-item and teleport windows.
struct InterfaceTools {
  // The teleport hint dialog: added without a z of its own; shown for a
  // target room and hidden while it is added (nothing otherwise).
  HubFn<void()> DialogHintAdd{"interface.DialogHintAdd"};
  HubFn<void(const std::string&)> DialogHintShow{"interface.DialogHintShow"};
  HubFn<void()> DialogHintHide{"interface.DialogHintHide"};
};

}  // namespace game
