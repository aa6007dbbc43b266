/*
 * Fixed names by which the HUD's code refers to widgets and commands, plus the table that ties
 * widget types to modules. WidgetRegistry::Fill copies kWidgetRows into its own map, and later
 * lookups by type go to that map, so a change to a row takes effect at the next Fill. The
 * constants are views of string literals, which live as long as the program, so they can be stored
 * and passed on without copying.
 */
#pragma once
// The HUD's widget type ids, its top layer's name and its commands, each
// valued with its own name.
#include <array>
#include <string_view>

namespace game {

// Each type id declared here also has a row in kWidgetRows. A new id without a row would be
// unknown to the registry until WidgetRegistry::Set enters it.
inline constexpr std::string_view InterfaceWidget_FrameSubroom = "InterfaceWidget_FrameSubroom";
inline constexpr std::string_view InterfaceWidget_InfoPanel = "InterfaceWidget_InfoPanel";
inline constexpr std::string_view InterfaceWidget_Inventory = "InterfaceWidget_Inventory";
inline constexpr std::string_view InterfaceWidget_ItemPanel = "InterfaceWidget_ItemPanel";
inline constexpr std::string_view InterfaceWidget_TaskPanel = "InterfaceWidget_TaskPanel";
inline constexpr std::string_view InterfaceWidget_TaskHeader = "InterfaceWidget_TaskHeader";
inline constexpr std::string_view InterfaceWidget_BtnHint = "InterfaceWidget_BtnHint";
inline constexpr std::string_view InterfaceWidget_BtnSkip = "InterfaceWidget_BtnSkip";
inline constexpr std::string_view InterfaceWidget_BtnReset = "InterfaceWidget_BtnReset";
inline constexpr std::string_view InterfaceWidget_BtnGuide = "InterfaceWidget_BtnGuide";
inline constexpr std::string_view InterfaceWidget_Map = "InterfaceWidget_Map";
inline constexpr std::string_view InterfaceWidget_BtnMap = "InterfaceWidget_BtnMap";
inline constexpr std::string_view InterfaceWidget_BtnMenu = "InterfaceWidget_BtnMenu";
inline constexpr std::string_view InterfaceWidget_DialogHo = "InterfaceWidget_DialogHo";
inline constexpr std::string_view InterfaceWidget_Dialog = "InterfaceWidget_Dialog";
inline constexpr std::string_view InterfaceWidget_Tutorial = "InterfaceWidget_Tutorial";
inline constexpr std::string_view InterfaceWidget_BlackBarText = "InterfaceWidget_BlackBarText";
inline constexpr std::string_view InterfaceWidget_DialogVideo = "InterfaceWidget_DialogVideo";
inline constexpr std::string_view InterfaceWidget_DialogCharacter =
    "InterfaceWidget_DialogCharacter";
inline constexpr std::string_view InterfaceWidget_Window = "InterfaceWidget_Window";
inline constexpr std::string_view InterfaceWidget_Popup = "InterfaceWidget_Popup";
inline constexpr std::string_view InterfaceWidget_Effects = "InterfaceWidget_Effects";
inline constexpr std::string_view InterfaceWidget_Pause = "InterfaceWidget_Pause";
// This is the type id, not the layer's object name: its row has an empty module, so a registry
// lookup of it gives none, and code that needs the object has to use InterfaceWidget_Top_Name.
inline constexpr std::string_view InterfaceWidget_Top = "InterfaceWidget_Top";
inline constexpr std::string_view InterfaceWidget_Transporter = "InterfaceWidget_Transporter";
inline constexpr std::string_view InterfaceWidget_StrategyGuide = "InterfaceWidget_StrategyGuide";
// Its row starts with an empty module, so WidgetRegistry::Module answers none for this id until
// WidgetRegistry::Set stores a module under it.
inline constexpr std::string_view InterfaceWidget_Custom = "InterfaceWidget_Custom";
inline constexpr std::string_view InterfaceWidget_BtnCD = "InterfaceWidget_BtnCD";
inline constexpr std::string_view InterfaceWidget_BtnTask = "InterfaceWidget_BtnTask";

// The top layer, above every widget.
inline constexpr std::string_view InterfaceWidget_Top_Name = "int_top";

// Commands are not widget types: they have no row in kWidgetRows, so looking one up in a freshly
// filled registry gives none.
inline constexpr std::string_view Command_TaskPanel_DecreaseZ = "Command_TaskPanel_DecreaseZ";
inline constexpr std::string_view Command_TaskPanel_IncreaseZ = "Command_TaskPanel_IncreaseZ";
inline constexpr std::string_view Command_Inventory_IncreaseZ = "Command_Inventory_IncreaseZ";
inline constexpr std::string_view Command_Inventory_DecreaseZ = "Command_Inventory_DecreaseZ";
inline constexpr std::string_view Command_Effect_ShowHoHint = "Command_Effect_ShowHoHint";

// A type id and the module (and root object) of its widget; "" for the
// types that are never added.
struct WidgetRow {
  // Serves as the key when the registry is filled. If two rows shared a type, the later one would
  // replace the earlier.
  std::string_view type;
  // Compared as plain text elsewhere too: AdaptForIphoneX picks its treatment by such names.
  // Renaming "int_button_hint" here alone would move that button from squeezed only to cropped and
  // squeezed.
  std::string_view module;
};

// The names do not follow from the ids by one rule (BtnHint gives "int_button_hint", but
// BlackBarText gives "int_blackbartext"), hence the written-out pairs. Row order has no effect on
// the registry, which keys by type. The count must be raised with each new row, or the initializer
// no longer fits.
inline constexpr std::array<WidgetRow, 29> kWidgetRows = {{
    {InterfaceWidget_FrameSubroom, "int_frame_subroom"},
    {InterfaceWidget_InfoPanel, "int_infopanel"},
    {InterfaceWidget_Inventory, "int_inventory"},
    {InterfaceWidget_ItemPanel, "int_itempanel"},
    {InterfaceWidget_TaskPanel, "int_taskpanel"},
    {InterfaceWidget_TaskHeader, "int_taskheader"},
    {InterfaceWidget_BtnHint, "int_button_hint"},
    {InterfaceWidget_BtnSkip, "int_button_skip"},
    {InterfaceWidget_BtnReset, "int_button_reset"},
    {InterfaceWidget_BtnGuide, "int_button_guide"},
    {InterfaceWidget_Map, "int_map"},
    {InterfaceWidget_BtnMap, "int_button_map"},
    {InterfaceWidget_BtnMenu, "int_button_menu"},
    {InterfaceWidget_DialogHo, "int_dialog_ho"},
    {InterfaceWidget_Dialog, "int_dialog"},
    {InterfaceWidget_Tutorial, "int_tutorial"},
    {InterfaceWidget_BlackBarText, "int_blackbartext"},
    {InterfaceWidget_DialogVideo, "int_dialog_video"},
    {InterfaceWidget_DialogCharacter, "int_dialog_character"},
    {InterfaceWidget_Window, "int_window"},
    {InterfaceWidget_Popup, "int_popup"},
    {InterfaceWidget_Effects, "int_effects"},
    {InterfaceWidget_Pause, "int_pause"},
    {InterfaceWidget_StrategyGuide, "int_strategy_guide"},
    {InterfaceWidget_BtnCD, "int_button_cd"},
    {InterfaceWidget_BtnTask, "int_button_task"},
    {InterfaceWidget_Custom, ""},
    {InterfaceWidget_Top, ""},
    {InterfaceWidget_Transporter, ""},
}};

}  // namespace game
