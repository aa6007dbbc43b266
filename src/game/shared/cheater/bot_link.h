#pragma once
// The console's link to the test bot, loaded and called by name: a build
// without the bot module only traces each call.
#ifdef HOG_CHEATS

#include <string_view>

namespace game {

class World;

namespace bot_link {

inline constexpr std::string_view kPath = "assets/shared/cheater/mod_botcontroller";
inline constexpr std::string_view kName = "botcontroller";

// Loads the bot and runs its BotInit.
void Init(World& world);
// Starts or stops the bot.
void TryStartStop(World& world);

}  // namespace bot_link

}  // namespace game

#endif  // HOG_CHEATS
