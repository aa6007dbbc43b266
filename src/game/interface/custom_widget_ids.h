#pragma once
// Type ids of the widgets the facade's extension adds, each valued with its
// own name.
#include <string_view>

namespace game {

inline constexpr std::string_view InterfaceWidget_Lock = "InterfaceWidget_Lock";

}  // namespace game
