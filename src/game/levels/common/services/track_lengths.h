#pragma once
// Seconds of the background tracks and music tracks, looked up by a name
// inside the path: the first row in table order whose name occurs wins.
#include <array>
#include <optional>
#include <string_view>

namespace game {

struct TrackLength {
  std::string_view name;
  double seconds;
};

inline constexpr std::array<TrackLength, 11> kBackgroundTrackLengths = {{
    {"aud_track1_mus_env", 215},
    {"aud_track2_mus_env", 130},
    {"aud_track3_mus_env", 180},
    {"aud_track4_mus_env", 280},
    {"aud_track5_mus_env", 260},
    {"aud_track6_mus_env", 180},
    {"aud_track7_mus_env", 90},
    {"aud_track8_mus_env", 150},
    {"aud_track9_mus_env", 130},
    {"aud_track10_mus_env", 80},
    {"aud_track11_mus_env", 173},
}};

inline constexpr std::array<TrackLength, 12> kMusicTrackLengths = {{
    {"aud_danger_1_mus", 144},
    {"aud_danger_2_mus", 150},
    {"aud_danger_3_mus", 59},
    {"aud_danger_moment1_mus", 60},
    {"aud_danger_moment2_mus", 7},
    {"aud_tension1_mus", 69},
    {"aud_tension2_mus", 20},
    {"aud_before_action_mus", 9},
    {"aud_alive_mus", 13},
    {"aud_main_theme_mus", 78},
    {"aud_mg_mus", 158},
    {"aud_ho_mus", 137},
}};

// Absent for a path no row names.
inline std::optional<double> TrackLengthOf(std::string_view path) {
  const bool background = path.find("mus_env") != std::string_view::npos;
  const auto find = [path](const auto& table) -> std::optional<double> {
    for (const TrackLength& row : table)
      if (path.find(row.name) != std::string_view::npos) return row.seconds;
    return std::nullopt;
  };
  return background ? find(kBackgroundTrackLengths) : find(kMusicTrackLengths);
}

}  // namespace game
