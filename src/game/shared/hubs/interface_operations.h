#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

using HudEndFn = std::function<void()>;
using OptText = std::optional<std::string>;

// The facade's forwarding operations: each reaches one widget when that
// widget is part of the world, and otherwise does nothing or answers the
// neutral value.
struct InterfaceOperations {
  // Inventory and its pin button.
  HubFn<void(const std::string&)> InventoryShowObject{"interface.InventoryShowObject"};
  HubFn<void()> InventoryOpen{"interface.InventoryOpen"};
  HubFn<void()> InventoryClose{"interface.InventoryClose"};
  // (auto-hide, force)
  HubFn<void(bool, std::optional<bool>)> InventoryAutoHideSet{"interface.InventoryAutoHideSet"};
  HubFn<bool()> InventoryAutoHideGet{"interface.InventoryAutoHideGet"};
  HubFn<void()> InventoryAutoHideLoad{"interface.InventoryAutoHideLoad"};
  // (item, scene object, resource, end function)
  HubFn<void(const std::string&, const OptText&, const OptText&, HudEndFn)> InventoryItemAdd{
      "interface.InventoryItemAdd"};
  HubFn<void(const std::string&)> InventoryItemRemove{"interface.InventoryItemRemove"};
  HubFn<void()> ObjDoNotDrop{"interface.ObjDoNotDrop"};

  // Info panel.
  HubFn<void()> InfoPanelShow{"interface.InfoPanelShow"};
  HubFn<void()> InfoPanelHide{"interface.InfoPanelHide"};
  HubFn<void()> InfoPanelUpdateText{"interface.InfoPanelUpdateText"};

  // Hint and skip buttons.
  HubFn<void()> ButtonHintShow{"interface.ButtonHintShow"};
  HubFn<void()> ButtonHintHide{"interface.ButtonHintHide"};
  HubFn<void(double)> ButtonHintReload{"interface.ButtonHintReload"};
  HubFn<double()> ButtonHintGetTime{"interface.ButtonHintGetTime"};
  HubFn<void(const std::string&)> ButtonHintPhrase{"interface.ButtonHintPhrase"};
  HubFn<void()> ButtonSkipShow{"interface.ButtonSkipShow"};
  HubFn<void()> ButtonSkipHide{"interface.ButtonSkipHide"};
  // (fraction, multiplier: 1)
  HubFn<void(double, std::optional<double>)> ButtonSkipReload{"interface.ButtonSkipReload"};
  HubFn<double()> ButtonSkipGetTime{"interface.ButtonSkipGetTime"};
  HubFn<void(const std::string&)> ButtonSkipPhrase{"interface.ButtonSkipPhrase"};

  // Texts and dialogs.
  HubFn<void(const std::string&, const std::optional<platform::Value>&)> BBTShow{
      "interface.BBTShow"};
  HubFn<void()> BBTHide{"interface.BBTHide"};
  // (text id, x: 512, y: 384, extended record)
  HubFn<void(const std::string&, std::optional<double>, std::optional<double>,
             const std::optional<platform::Value>&)>
      DialogShow{"interface.DialogShow"};
  HubFn<void()> DialogHide{"interface.DialogHide"};
  HubFn<void(const OptText&)> DialogHoShow{"interface.DialogHoShow"};
  // (video object, input block: 0, skip function, skip delay: 0, click-through parts)
  HubFn<void(const std::string&, std::optional<int>, HudEndFn, std::optional<double>,
             std::optional<int>)>
      DialogVideoShow{"interface.DialogVideoShow"};
  HubFn<void()> DialogVideoHide{"interface.DialogVideoHide"};
  HubFn<void(const std::string&)> DialogVideoSubtitleShow{"interface.DialogVideoSubtitleShow"};
  HubFn<void()> DialogVideoSubtitleHide{"interface.DialogVideoSubtitleHide"};
  HubFn<void()> DialogVideoWidgetsHide{"interface.DialogVideoWidgetsHide"};
  HubFn<void()> DialogVideoWidgetsShow{"interface.DialogVideoWidgetsShow"};
  // (character object, number of phrases, end function)
  HubFn<void(const std::string&, int, HudEndFn)> DialogCharacterShow{
      "interface.DialogCharacterShow"};
  HubFn<void()> DialogCharacterHide{"interface.DialogCharacterHide"};

  // Overlays and windows.
  // (width: 0, height: 0, close-button position [x, y] or none)
  HubFn<void(std::optional<double>, std::optional<double>, const std::optional<platform::Value>&)>
      ConstructFrameSubroom{"interface.ConstructFrameSubroom"};
  HubFn<void(const std::string&, const OptText&)> ShowFrameSubroom{"interface.ShowFrameSubroom"};
  HubFn<void()> HideFrameSubroom{"interface.HideFrameSubroom"};
  HubFn<void(bool)> BlockSubroomClose{"interface.BlockSubroomClose"};
  // (module path, module name, window object, function, start [x, y], end [x, y])
  HubFn<void(const std::string&, const std::string&, const std::string&, HudEndFn,
             const std::optional<platform::Value>&, const std::optional<platform::Value>&)>
      WindowShow{"interface.WindowShow"};
  HubFn<void(const OptText&)> WindowHide{"interface.WindowHide"};
  // (text id, up to five parameters: "")
  HubFn<void(const std::string&, const std::vector<std::string>&)> PopupShow{"interface.PopupShow"};
  HubFn<void()> PopupHide{"interface.PopupHide"};
  // (text id, input block: false, x: 512, y: 384, arrows (a list), force)
  HubFn<void(const std::string&, std::optional<bool>, std::optional<double>, std::optional<double>,
             const platform::Value&, std::optional<bool>)>
      TutorialShow{"interface.TutorialShow"};
  HubFn<void(std::optional<bool>)> TutorialHide{"interface.TutorialHide"};

  // Navigation and extras.
  HubFn<void(std::optional<int>)> StrategyGuideShow{"interface.StrategyGuideShow"};
  HubFn<void()> MapShow{"interface.MapShow"};
  HubFn<void(std::optional<int>)> PanelNotificationAdd{"interface.PanelNotificationAdd"};
  HubFn<void(const std::string&, const platform::Value&)> PanelNotificationShow{
      "interface.PanelNotificationShow"};
  HubFn<void()> PanelNotificationHide{"interface.PanelNotificationHide"};
  HubFn<void(std::optional<int>)> ButtonResetAdd{"interface.ButtonResetAdd"};
  HubFn<void(std::optional<int>)> ButtonLockAdd{"interface.ButtonLockAdd"};
  HubFn<void(std::optional<int>)> DeployInvAdd{"interface.DeployInvAdd"};
  HubFn<void(const std::string&)> DeployInvShow{"interface.DeployInvShow"};
  HubFn<void()> DeployInvHide{"interface.DeployInvHide"};
};

}  // namespace game
