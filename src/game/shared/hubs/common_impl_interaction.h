#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/bbt_options.h"
#include "game/shared/hubs/gate_hover_options.h"
#include "game/shared/hubs/zone_open_options.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

// The request of a note's open or close animation.
struct NoteRequest {
  std::string event{};        // "open" or "close"
  std::string source_name{};  // the small picture "spr_" + n
  std::function<void()> func_after{};
  // Only an explicit false keeps the note's black-bar text off.
  std::optional<bool> need_bbt{};
  // Where an opening starts instead of the small picture's place.
  std::optional<platform::Vec2> pos{};
};

// `common_impl`: interaction services (popups, locks, notes, navigation, modes, markers).
struct CommonImplInteraction {
  // Popups and locks.
  HubFn<void(const std::string&)> PopupShow{"common_impl.PopupShow"};
  HubFn<void()> PopupHide{"common_impl.PopupHide"};
  // (take: absent releases)
  HubFn<void(std::optional<bool>)> Lock{"common_impl.Lock"};
  // (take, lock name)
  HubFn<void(bool, const std::string&)> CustomLock{"common_impl.CustomLock"};

  // Notes: (small picture, show its text: true).
  HubFn<void(const std::string&, std::optional<bool>)> NoteSet{"common_impl.NoteSet"};
  HubFn<void(const NoteRequest&)> NoteScale{"common_impl.NoteScale"};
  HubFn<void(const std::string&)> NoteScaleClose{"common_impl.NoteScaleClose"};
  HubFn<bool()> NoteIsClose{"common_impl.NoteIsClose"};
  HubFn<std::string()> GetOpenedNoteName{"common_impl.GetOpenedNoteName"};

  // Black-bar texts: (text id, which variant).
  HubFn<void(const std::string&, const BbtOptions&)> ShowBbt{"common_impl.ShowBbt"};
  HubFn<void()> WrongApply{"common_impl.WrongApply"};
  HubFn<void()> WrongApplyAudio{"common_impl.WrongApplyAudio"};

  // Go-to shortcuts: (name without its kind prefix, fade flag: true).
  HubFn<void(const std::string&, std::optional<bool>)> GotoRm{"common_impl.GotoRm"};
  HubFn<void(const std::string&, std::optional<bool>)> GotoHo{"common_impl.GotoHo"};
  HubFn<void(const std::string&, std::optional<bool>)> GotoMg{"common_impl.GotoMg"};
  HubFn<void(const std::string&, const std::optional<ZoneOpenOptions>&)> GotoZz{
      "common_impl.GotoZz"};
  // Gate hover: (gate, cursor and popup); (gate).
  HubFn<void(const std::string&, const GateHoverOptions&)> GateMouseEnter{
      "common_impl.GateMouseEnter"};
  HubFn<void(const std::string&)> GateMouseLeave{"common_impl.GateMouseLeave"};

  // Game modes and performance mode.
  HubFn<void(int)> UpdateGameMode{"common_impl.UpdateGameMode"};
  HubFn<void()> UpdatePerformanceMode{"common_impl.UpdatePerformanceMode"};
  HubFn<void()> SaveInterfaceTimers{"common_impl.SaveInterfaceTimers"};

  // Zone completion: (room module "rm_" + room, zone "zz_" + zone, puzzle piece).
  HubFn<void(const std::string&, const std::string&, std::optional<int>)> CheckZz{
      "common_impl.CheckZz"};
  // Map markers, and what rooms forward to the map (room names without prefix).
  HubFn<void()> MapSetTask{"common_impl.MapSetTask"};
  HubFn<void(const std::string&, bool)> ActiveTaskRoom{"common_impl.ActiveTaskRoom"};
  HubFn<void(const std::string&, bool)> ActiveCollectRoom{"common_impl.ActiveCollectRoom"};
  HubFn<void(const std::string&)> VisitMapRoom{"common_impl.VisitMapRoom"};
  HubFn<void(const std::string&)> SetMapRoomVisited{"common_impl.SetMapRoomVisited"};
  HubFn<void(const std::string&, bool)> LockMapRoom{"common_impl.LockMapRoom"};
  HubFn<void(const platform::Value&)> UpdateMapTime{"common_impl.UpdateMapTime"};
  HubFn<void(const platform::Value&)> UpdateMapBack{"common_impl.UpdateMapBack"};
};

}  // namespace game
