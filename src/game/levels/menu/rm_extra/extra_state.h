#pragma once
// What the extras room keeps for the life of its module world: the picture
// the viewer shows and the track the music panel has selected or plays.
#include <optional>
#include <string>

namespace game::extra {

inline constexpr const char* kScreenWallpapers = "wallpapers";
inline constexpr const char* kScreenScreensaver = "screensaver";

struct ExtraState {
  std::string current_screen = kScreenWallpapers;
  // The viewer's picture, 1..wallpaper_count; no screensaver entries.
  int wallpaper = 1;
  int wallpaper_count = 7;
  // The panel's selected track, and the one that plays.
  int track = 1;
  int track_count = 4;
  std::optional<int> playing;
  double soundtrack_volume_def = 0.0;
};

}  // namespace game::extra
