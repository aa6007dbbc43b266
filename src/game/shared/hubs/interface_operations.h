#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

using HudEndFn = std::function<void()>;
using OptText = std::optional<std::string>;

// Where an item added to the inventory comes from, and what runs after.
struct InventoryAddOptions {
  OptText object{};    // the scene object it flies from
  OptText resource{};  // its picture
  HudEndFn end{};
};

// Where a text dialog stands.
struct DialogShowOptions {
  std::optional<double> x{};  // 512 when absent
  std::optional<double> y{};  // 384 when absent
  std::optional<platform::Value> extended{};
};

// How a full-screen video plays.
struct DialogVideoOptions {
  std::optional<int> input_block{};  // 0 when absent
  HudEndFn on_skip{};
  std::optional<double> skip_delay{};  // 0 when absent
  std::optional<int> click_through{};  // the click-through parts
};

// The size of the zoom-zone frame.
struct FrameSubroomOptions {
  std::optional<double> width{};                  // 0 when absent
  std::optional<double> height{};                 // 0 when absent
  std::optional<platform::Value> close_button{};  // [x, y]
};

// Where a window flies from and to, each [x, y].
struct WindowShowOptions {
  std::optional<platform::Value> start{};
  std::optional<platform::Value> end{};
};

// Where a tutorial page stands.
struct TutorialShowOptions {
  std::optional<bool> input_block{};  // false when absent
  std::optional<double> x{};          // 512 when absent
  std::optional<double> y{};          // 384 when absent
  platform::Value arrows{};           // a list
  std::optional<bool> force{};
};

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
  HubFn<void(const std::string&, const InventoryAddOptions&)> InventoryItemAdd{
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
  HubFn<void(const std::string&, const DialogShowOptions&)> DialogShow{"interface.DialogShow"};
  HubFn<void()> DialogHide{"interface.DialogHide"};
  HubFn<void(const OptText&)> DialogHoShow{"interface.DialogHoShow"};
  HubFn<void(const std::string&, const DialogVideoOptions&)> DialogVideoShow{
      "interface.DialogVideoShow"};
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
  HubFn<void(const FrameSubroomOptions&)> ConstructFrameSubroom{"interface.ConstructFrameSubroom"};
  HubFn<void(const std::string&, const OptText&)> ShowFrameSubroom{"interface.ShowFrameSubroom"};
  HubFn<void()> HideFrameSubroom{"interface.HideFrameSubroom"};
  HubFn<void(bool)> BlockSubroomClose{"interface.BlockSubroomClose"};
  // (module path, module name, window object, function, where it flies)
  HubFn<void(const std::string&, const std::string&, const std::string&, HudEndFn,
             const WindowShowOptions&)>
      WindowShow{"interface.WindowShow"};
  HubFn<void(const OptText&)> WindowHide{"interface.WindowHide"};
  // (text id, up to five parameters: "")
  HubFn<void(const std::string&, const std::vector<std::string>&)> PopupShow{"interface.PopupShow"};
  HubFn<void()> PopupHide{"interface.PopupHide"};
  HubFn<void(const std::string&, const TutorialShowOptions&)> TutorialShow{
      "interface.TutorialShow"};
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
