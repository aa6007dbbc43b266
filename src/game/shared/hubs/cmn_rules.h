#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/goto_room_options.h"
#include "game/shared/hubs/zone_open_options.h"

namespace game {

// The rules layer's aliases on `cmn`, published by its Init.
struct CmnRules {
  HubFn<void(const std::string&)> SetEventDone{"cmn.SetEventDone"};
  HubFn<bool(const std::string&)> IsEventDone{"cmn.IsEventDone"};
  HubFn<bool(const std::string&)> IsParentEventsDone{"cmn.IsParentEventsDone"};
  HubFn<void(const std::string&)> SetEventStart{"cmn.SetEventStart"};
  HubFn<bool(const std::string&)> IsEventStart{"cmn.IsEventStart"};
  // (cursor id)
  HubFn<void(int)> SetCursor{"cmn.SetCursor"};
  // `IsAllProgressDone` of `port`: (finished part or none) -> everything done
  HubFn<bool(const std::optional<std::string>&)> LogEvents_IsAllProgressDone{
      "cmn.LogEvents_IsAllProgressDone"};
  // Navigation of `common`: (room, options); (zone, options).
  HubFn<void(const std::string&, const GotoRoomOptions&)> GotoRoom{"cmn.GotoRoom"};
  HubFn<void(const std::string&, const std::optional<ZoneOpenOptions>&)> GotoSubRoom{
      "cmn.GotoSubRoom"};
};

}  // namespace game
