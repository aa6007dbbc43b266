#pragma once
// The engine's own version text: the game shows it beside its project
// version (options dialog, developer console).
#include <string_view>

namespace platform {

inline constexpr std::string_view kEngineVersionText = "engine 1.0";

}  // namespace platform
