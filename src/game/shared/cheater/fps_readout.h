#pragma once
// The console's frame-rate line: the platform's last frame rate and draw
// calls, refreshed every 0.2 s while it runs.
#ifdef HOG_CHEATS

#include <string_view>

namespace game {

class World;

namespace fps_readout {

inline constexpr std::string_view kText = "txt_cheater_current_fps";
inline constexpr std::string_view kTimer = "tmr_cheater_fps";
inline constexpr double kRefresh = 0.2;

// Writes the line, then runs or stops the refresh as `on` says.
void Show(World& world, bool on);
// Whether the refresh runs.
bool Running(World& world);

}  // namespace fps_readout
}  // namespace game

#endif  // HOG_CHEATS
