#pragma once
// Where the test bot and its customisation module are loaded from.
#include <string_view>

namespace game::bot {

inline constexpr std::string_view kBotPath = "assets/shared/cheater/mod_botcontroller";
inline constexpr std::string_view kBotImplPath = "assets/shared/cheater/mod_botcontroller_impl";
inline constexpr std::string_view kBotName = "botcontroller";
inline constexpr std::string_view kBotImplName = "botcontroller_impl";

}  // namespace game::bot
