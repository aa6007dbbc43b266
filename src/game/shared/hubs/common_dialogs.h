#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/common_options_entries.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

// One button of a message box: caption "str_common_" + text, and the name of
// the box handler it runs.
struct MessageBoxSlot {
  std::string text;
  std::string func;
};

// A box type's buttons; an absent slot shows no button.
struct MessageBoxRow {
  std::optional<MessageBoxSlot> left, center, right;
};

// One modal dialog of the registry `dialog`, shown in the window
// "wnd_dialog_" + its name.
struct DialogHandler {
  // (caller's parameter or "", start point)
  std::function<void(const std::string&, platform::Vec2)> Open;
  std::function<void()> Close;
  // (button, parameter or "")
  std::function<void(const std::string&, const std::string&)> ButtonMouseDown;
};

// `common`: the dialog registry, message boxes and menu entry actions.
struct CommonDialogs : CommonOptionsEntries {
  HubFn<void(const std::string&)> DialogWindowHide{"common.DialogWindowHide"};
  // Stores a dialog under a new name (or replaces one).
  HubFn<void(const std::string&, DialogHandler)> DialogAdd{"dialog.Add"};
  // (dialog, button, parameter): the click sound, then the dialog's handler.
  HubFn<void(const std::string&, const std::string&, const std::string&)> DialogButtonMouseDown{
      "dialog.ButtonMouseDown"};
  // (dialog, {key: [left, center, right]}, key)
  HubFn<void(const std::string&, const platform::Value&, const std::string&)> DialogButtonsSet{
      "dialog.ButtonsSet"};
  // The message box "common": a new box type and a handler its rows may name.
  HubFn<void(const std::string&, const MessageBoxRow&)> MessageBoxAddRow{
      "dialog.common.AddRow"};
  HubFn<void(const std::string&, std::function<void()>)> MessageBoxAddHandler{
      "dialog.common.AddHandler"};

  // The menu: (start parameter, menu room modules).
  HubFn<void(const std::optional<std::string>&, const std::vector<std::string>&)> MenuLoad{
      "common.MenuLoad"};
  // The main menu room's Open calls this first: once after launch it runs the
  // start-up checks (screen mode, sound device, profile).
  HubFn<void()> MenuCheckStart{"common.MenuCheckStart"};
  HubFn<bool()> MenuGetFirstPlay{"common.MenuGetFirstPlay"};
  HubFn<void()> MenuPlay{"common.MenuPlay"};
  HubFn<void()> MenuOptions{"common.MenuOptions"};
  HubFn<void()> MenuQuit{"common.MenuQuit"};
  HubFn<void()> MenuCredits{"common.MenuCredits"};
  HubFn<void()> MenuExtra{"common.MenuExtra"};
  HubFn<void()> MenuAchievements{"common.MenuAchievements"};
  HubFn<void()> MenuProfile{"common.MenuProfile"};
  HubFn<void()> MenuSneakPeak{"common.MenuSneakPeak"};

  HubFn<void()> button_click_sound{"common.button_click_sound"};
  // Slider name -> the settings channel ("mus" -> "soundtrack"...), none for others.
  HubFn<std::optional<std::string>(const std::string&)> GetSlideType{"common.GetSlideType"};
  // Removes the hint effect shown for one room (published by the rules layer).
  HubFn<void(const std::string&)> HintAdditionalFunc{"common.HintAdditionalFunc"};
};

}  // namespace game
