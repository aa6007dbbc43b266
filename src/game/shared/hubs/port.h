#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// `port`: the phone and tablet adaptation helpers, rebuilt by the rules
// layer at every start.
struct Port {
  // 1 on every platform of this game: the portable layout is always on.
  HubFn<int()> isPortable{"port.isPortable"};
  // 1 on iOS and Android, else 0.
  HubFn<int()> inDevices{"port.inDevices"};
  // The interface language code.
  HubFn<std::string()> ios_lang{"port.ios_lang"};
  // (finished part "main_game" or "bonus_game", or none) -> everything done
  HubFn<bool(const std::optional<std::string>&)> IsAllProgressDone{"port.IsAllProgressDone"};
  // Set by a click on the skip button; read and cleared by SetEventDone.
  bool skip_mg = false;
};

}  // namespace game
