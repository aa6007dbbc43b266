#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/port_types.h"
#include "platform/value.h"

namespace game {

// `port`: the phone and tablet adaptation helpers, rebuilt by the rules
// layer at every start. They run on every platform.
struct Port {
  using EndFn = std::function<void()>;

  // 1 on every platform of this game: the portable layout is always on.
  HubFn<int()> isPortable{"port.isPortable"};
  // 1 on iOS and Android, else 0.
  HubFn<int()> inDevices{"port.inDevices"};
  // 1 when the platform reports a tablet, else 0.
  HubFn<int()> isTablet{"port.isTablet"};
  // The interface language code.
  HubFn<std::string()> ios_lang{"port.ios_lang"};
  // (finished part "main_game" or "bonus_game", or none) -> everything done
  HubFn<bool(const std::optional<std::string>&)> IsAllProgressDone{"port.IsAllProgressDone"};

  // The tap blocker: (1 on, else off).
  HubFn<void(int)> TapDownLocker{"port.TapDownLocker"};
  // Blocks taps for the time (0.7 s when none is given).
  HubFn<void(std::optional<double>)> TapDown{"port.TapDown"};
  HubFn<void()> TapDownEnd{"port.TapDownEnd"};
  // Blocks taps for the time, then runs the function (when given).
  HubFn<void(std::optional<double>, EndFn)> TapDownTimer{"port.TapDownTimer"};
  // Runs the function after the time, without blocking.
  HubFn<void(std::optional<double>, EndFn)> callFuncTimer{"port.callFuncTimer"};

  // Utilities.
  HubFn<platform::Value(const platform::Value&)> clone{"port.clone"};
  // The first id that has a text, else the first id.
  HubFn<std::string(const std::vector<std::string>&)> string_check{"port.string_check"};
  HubFn<bool(const std::string&)> topParentIsStorage{"port.topParentIsStorage"};
  HubFn<void(const std::string&)> check_parent_parametrs{"port.check_parent_parametrs"};
  HubFn<std::string(const platform::Value&, const TableDumpStyle&)> TableToString{
      "port.TableToString"};

  // Tap popups and video resize.
  HubFn<void(const std::string&)> VideoResizeInRoom{"port.VideoResizeInRoom"};
  HubFn<void(const std::string&)> InventoryPopupInit{"port.InventoryPopupInit"};
  HubFn<void(const std::string&)> InventoryPopupItem{"port.InventoryPopupItem"};
  HubFn<void()> ShowPopUp{"port.ShowPopUp"};
  HubFn<void(const std::string&)> ShowPopUpHO{"port.ShowPopUpHO"};

  // Exit glow and the notch fixes.
  // The current chapter's exit list; null with no current progress set.
  HubFn<GateGlowList*()> GetCurListGates{"port.GetCurListGates"};
  HubFn<void(const std::string&)> GrmLightOn{"port.GrmLightOn"};
  HubFn<void(const std::string&)> GrmEventLightOn{"port.GrmEventLightOn"};
  HubFn<void(const std::string&)> GrmEventLightOff{"port.GrmEventLightOff"};
  HubFn<void()> DebugEndTimer{"port.DebugEndTimer"};
  HubFn<void()> fixUI{"port.fixUI"};
  HubFn<bool()> checkIphoneX{"port.checkIphoneX"};
  HubFn<void(const std::string&)> fixGrmInput{"port.fixGrmInput"};
  HubFn<void(const std::string&)> checkGrmInput{"port.checkGrmInput"};

  // Zoom and multitouch: (1 applies the room's rule, else both off; the room).
  HubFn<void(int, const std::optional<std::string>&)> Scale{"port.Scale"};

  // Supported interface languages, in order.
  std::vector<std::string> lang_array{"en"};
  std::vector<VideoResizeRow> list_video_resize;
  // A tap popup is showing.
  bool active_popup = false;
  // Set by a click on the skip button; read and cleared by SetEventDone.
  bool skip_mg = false;
  GateGlowList list_gates_1;
  GateGlowList list_gates_2;
  GateGlowList list_gates_3;
  GateGlowList list_gates_4;
  // While true, tablets keep zoom and multitouch on in every room.
  bool TaskPanelActive = false;
};

}  // namespace game
