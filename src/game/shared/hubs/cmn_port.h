#pragma once
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// The port layer's getters on `cmn`, published when `port_common` loads.
struct CmnPort {
  // The account's user id; "UNKNOWN" when it is empty.
  HubFn<std::string()> GetUserId{"cmn.GetUserId"};
  // "server.host" in editor and cheat builds, else "".
  HubFn<std::string()> GetUrlServer{"cmn.GetUrlServer"};
  // A short name of the configured server; "E_DEV" for "default".
  HubFn<std::string()> GetTypeServer{"cmn.GetTypeServer"};
  HubFn<std::string()> GetVersionGame{"cmn.GetVersionGame"};
  HubFn<std::string()> GetVersionServer{"cmn.GetVersionServer"};
  HubFn<std::string()> GetVersionContent{"cmn.GetVersionContent"};
  HubFn<std::string()> GetUrlContent{"cmn.GetUrlContent"};
};

}  // namespace game
