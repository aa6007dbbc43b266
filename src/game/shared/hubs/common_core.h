#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/apply_options.h"
#include "game/shared/hubs/cmn_bus.h"
#include "game/shared/hubs/common_start_options.h"
#include "game/shared/hubs/event_call_options.h"
#include "game/shared/hubs/goto_room_options.h"
#include "game/shared/hubs/zone_open_options.h"
#include "platform/value.h"

namespace game {

// Start-up, level switch, event bus, screen, names and trace of the framework.
struct CommonCore {
  // The entry of a module world.
  HubFn<void(const WorldStartOptions&)> Start{"common.Start"};
  // The world is about to end: the last moment to hand state to the platform.
  HubFn<void()> WorldEnd{"common.WorldEnd"};
  // (chapter or "menu", parameter) -> the switch happens after the callback
  HubFn<void(const std::string&, const std::optional<std::string>&)> LevelSwitch{
      "common.LevelSwitch"};
  HubFn<void()> ProjectSet{"common.ProjectSet"};

  // The event bus (also on `cmn` from InitSubscribers on).
  HubFn<void(const std::string&, EventHandler, std::optional<std::string>)> AddSubscriber{
      "common.AddSubscriber"};
  HubFn<void(const std::string&, const EventCallOptions&)> CallEventHandler{
      "common.CallEventHandler"};
  HubFn<void(const std::string&)> AddSubscribersToQueue{"common.AddSubscribersToQueue"};
  HubFn<void(const std::string&)> CallRoomEventHandlers{"common.CallRoomEventHandlers"};
  // (object being entered)
  HubFn<void(const std::string&)> SetMultiTouch{"common.SetMultiTouch"};

  // Object names: the part after / before the first underscore.
  HubFn<std::optional<std::string>(std::string_view)> GetObjectName{"common.GetObjectName"};
  HubFn<std::optional<std::string>(std::string_view)> GetObjectPrefix{"common.GetObjectPrefix"};
  // (condition, value1, value2)
  HubFn<platform::Value(const platform::Value&, const platform::Value&, const platform::Value&)>
      ConditionChoose{"common.ConditionChoose"};
  HubFn<std::optional<platform::Value>(const std::string&)> GetObjParamsForSet{
      "common.GetObjParamsForSet"};
  // (dragged item, target, what else the drop checks)
  HubFn<bool(const std::string&, const std::string&, const ApplyOptions&)> ApplyObj{
      "common.ApplyObj"};

  // The typed trace (level 1..5 or a text alone, text).
  HubFn<void(const platform::Value&, const std::optional<std::string>&)> LogTrace{
      "common.LogTrace"};
  // (record, depth, line end, indent unit)
  HubFn<std::string(const platform::Value&, std::optional<int>, const std::optional<std::string>&,
                    const std::optional<std::string>&)>
      TableToString{"common.TableToString"};

  // (constant name, image path or "", system cursor kind)
  HubFn<void(const std::string&, const std::string&, int)> CursorLoad{"common.CursorLoad"};
  // (function key number, chapter, where the key's run stops and starts)
  HubFn<void(int, const std::string&, const CheaterKeyOptions&)> SetCheaterKeyF{
      "common.SetCheaterKeyF"};

  // Chapter load: (chapter folder, progress type, start room, options).
  HubFn<void(const std::string&, const std::string&, const std::string&, const LevelLoadOptions&)>
      LevelLoad{"common.LevelLoad"};
  HubFn<int()> GetGameMode{"common.GetGameMode"};

  // Navigation.
  HubFn<void(const std::string&, const GotoRoomOptions&)> GotoRoom{"common.GotoRoom"};
  // The last recorded room and the one before it.
  HubFn<std::optional<std::string>()> GetCurrentRoom{"common.GetCurrentRoom"};
  HubFn<std::optional<std::string>()> GetPrevRoom{"common.GetPrevRoom"};
  HubFn<void(const std::string&)> GotoStartRoom{"common.GotoStartRoom"};
  HubFn<void(const std::string&, const std::optional<ZoneOpenOptions>&)> GotoSubRoom{
      "common.GotoSubRoom"};
  HubFn<bool()> IsInSubRoom{"common.IsInSubRoom"};
  HubFn<void()> CloseSubRoom{"common.CloseSubRoom"};
  HubFn<void()> CloseSubRoomAll{"common.CloseSubRoomAll"};
  HubFn<std::optional<std::string>()> GetCurrentSubRoom{"common.GetCurrentSubRoom"};
  // `list_zz` itself, null while it is absent.
  HubFn<const std::vector<std::string>*()> GetListSubRoom{"common.GetListSubRoom"};
  HubFn<std::optional<std::string>()> GetPrevSubRoom{"common.GetPrevSubRoom"};
};

}  // namespace game
