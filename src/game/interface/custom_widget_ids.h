#pragma once
// Type ids of the widgets the facade's extension adds, each valued with its
// own name. Each exists in a world's registry only once its adder has run.
// The teleport hint dialog's id stands with its widget (int_dialog_hint/).
#include <string_view>

namespace game {

inline constexpr std::string_view InterfaceWidget_Lock = "InterfaceWidget_Lock";
inline constexpr std::string_view InterfaceWidget_Loupe = "InterfaceWidget_Loupe";
inline constexpr std::string_view InterfaceWidget_Loupeext = "InterfaceWidget_Loupeext";
inline constexpr std::string_view InterfaceWidget_Dialog_Task = "InterfaceWidget_Dialog_Task";
inline constexpr std::string_view InterfaceWidget_achievements = "InterfaceWidget_achievements";
inline constexpr std::string_view InterfaceWidget_collectibles2 = "InterfaceWidget_collectibles2";
inline constexpr std::string_view InterfaceWidget_collectibles = "InterfaceWidget_collectibles";
inline constexpr std::string_view InterfaceWidget_MiniHO = "InterfaceWidget_MiniHO";
inline constexpr std::string_view InterfaceWidget_Clue_Popup = "InterfaceWidget_Clue_Popup";

}  // namespace game
