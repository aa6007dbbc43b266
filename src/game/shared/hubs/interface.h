#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/interface_operations.h"
#include "game/shared/hubs/interface_overlays.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/hubs/interface_tools.h"
#include "game/shared/hubs/interface_widgets.h"
#include "platform/value.h"

namespace game {

// Where a widget joins the HUD.
struct WidgetAddOptions {
  std::optional<int> z{};
  std::optional<std::string> module{};  // its look module's path
};

// How a widget shows or hides.
struct WidgetFadeOptions {
  std::optional<bool> fade{};
  std::optional<double> fade_seconds{};  // 0.6 when absent
};

// `interface`: the HUD facade, published when its module is loaded. Type ids
// are the InterfaceWidget_ constants (game/shared/interface/widget_ids.h).
struct Interface : InterfaceOperations,
                   InterfaceWidgets,
                   InterfacePanels,
                   InterfaceTools,
                   InterfaceOverlays {
  // The HUD layer root, under which every widget root hangs.
  std::string originhub;
  // The object of the whole HUD, switched for input and visibility.
  std::string hud_object;
  // Seconds of a full hover fade.
  double MOUSE_OVER_ANIM_TIME = 0.3;

  // (widget name without "int_", look module or none)
  HubFn<void(const std::string&, const std::optional<std::string>&)> LoadImplementation{
      "interface.LoadImplementation"};
  HubFn<void(const std::string&)> WideScreenUpdate{"interface.WideScreenUpdate"};
  // (type id, module path, module name, z)
  HubFn<void(std::string_view, const std::string&, const std::string&, std::optional<int>)>
      CustomWidgetAdd{"interface.CustomWidgetAdd"};
  HubFn<void(std::string_view, const WidgetAddOptions&)> WidgetAdd{"interface.WidgetAdd"};
  HubFn<void(std::string_view)> WidgetRemove{"interface.WidgetRemove"};
  HubFn<void(std::string_view, bool)> WidgetSetInput{"interface.WidgetSetInput"};
  HubFn<void(std::string_view, bool, const WidgetFadeOptions&)> WidgetSetVisible{
      "interface.WidgetSetVisible"};
  HubFn<std::optional<platform::Value>(std::string_view)> WidgetGetParams{
      "interface.WidgetGetParams"};
  HubFn<void(bool)> InterfaceSetInput{"interface.InterfaceSetInput"};
  // (visible, fade)
  HubFn<void(bool, bool)> InterfaceSetVisible{"interface.InterfaceSetVisible"};

  // The modal list.
  HubFn<void(const std::optional<std::string>&)> AddIntToList{"interface.AddIntToList"};
  HubFn<void()> RemoveIntFromList{"interface.RemoveIntFromList"};
  HubFn<std::optional<std::string>()> GetIntShown{"interface.GetIntShown"};
  HubFn<std::optional<std::string>()> HideInt{"interface.HideInt"};

  // "casual", "adv" or none.
  HubFn<std::optional<std::string>()> GetGameModeDesc{"interface.GetGameModeDesc"};
  // (sender object, focus object or none)
  HubFn<void(const std::string&, const std::optional<std::string>&)> ButtonMouseEnterAnim{
      "interface.ButtonMouseEnterAnim"};
  HubFn<void(const std::string&, const std::optional<std::string>&)> ButtonMouseLeaveAnim{
      "interface.ButtonMouseLeaveAnim"};
  // (object, flag, only the object)
  HubFn<void(const std::string&, bool, bool)> EnableHoZoom{"interface.EnableHoZoom"};
  HubFn<void(bool)> EnableZoom{"interface.EnableZoom"};
  HubFn<double(const std::string&, const std::string&)> GetGlobalVector{
      "interface.GetGlobalVector"};
  // The content of the composite-item window on screen, or "".
  HubFn<std::string()> GetCurrentInv{"interface.GetCurrentInv"};

  // The developer console's hooks; nothing without the console.
  HubFn<void(const std::optional<std::string>&)> CheaterStep{"interface.CheaterStep"};
  HubFn<void(bool)> CheaterLock{"interface.CheaterLock"};
  HubFn<void(const std::string&)> CheaterUpdateRoom{"interface.CheaterUpdateRoom"};
  HubFn<void(const std::string&)> CheaterUpdateSubroom{"interface.CheaterUpdateSubroom"};
};

}  // namespace game
