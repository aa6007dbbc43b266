/*
 * Holds the names and path builders that the extras room, its music panel and its wallpaper viewer
 * share, so that an object or asset is spelled in one place. The builders put a picture or track
 * number into a fixed pattern; they check neither its range nor whether the file exists.
 */
#pragma once
// The extras room's scene objects, sounds and asset paths.
#include <string>
#include <string_view>

#include "platform/native_stand_in_files.h"

namespace game::extra {

inline constexpr std::string_view kRoom = "rm_extra";
inline constexpr std::string_view kMusicPanel = "obj_extra_music_panel";
inline constexpr std::string_view kMenuEnv = "audio/aud_main_menu_env";
inline constexpr std::string_view kWallpaperFolder =
    "assets/levels/menu/rm_extra/layers/wallpapers/";
// Used for playing a piece, and written without the leading "assets/" that the folder of the
// pieces offered for saving has.
inline constexpr std::string_view kTrackFolder = "levels/menu/rm_extra/layers/music/";
inline constexpr std::string_view kSoundtrackFolder = "assets/levels/menu/rm_extra/layers/music/";
inline constexpr std::string_view kScreensaverFolder =
    "assets/levels/menu/rm_extra/layers/screensaver/";

inline constexpr std::string_view kThumbnail = "spr_extra_window_picture";
inline constexpr std::string_view kBigPicture = "spr_extra_wallpaper_big";
inline constexpr std::string_view kSaveButton = "btn_extra_save";
inline constexpr std::string_view kCaptionWallpapers = "spr_extra_txt_wallpapers";
inline constexpr std::string_view kCaptionScreensaver = "spr_extra_txt_screensaver";
inline constexpr std::string_view kMusicStop = "spr_extra_music_stop";
inline constexpr std::string_view kMusicPlay = "spr_extra_music_play";
inline constexpr std::string_view kMusicChoiceLight = "spr_extra_music_choise_light";
inline constexpr std::string_view kMusicCounter = "txt_extra_music_play";
inline constexpr std::string_view kBackAnim = "anm_extra_back";
inline constexpr std::string_view kPerformanceEvent = "update_performance_mode_extra";

// The soundtrack's settings channel.
inline constexpr std::string_view kSoundtrack = "soundtrack";

// Bridge calls of the platform's file services.
using platform::stand_in_files::kSaveToDocuments;
using platform::stand_in_files::kSetScreensaver;
using platform::stand_in_files::kSetWallpaper;

// Numbered("spr_extra_music_", 2, "_focus") gives "spr_extra_music_2_focus"; without a suffix the
// name ends at the number.
inline std::string Numbered(std::string_view prefix, int n, std::string_view suffix = {}) {
  return std::string(prefix) + std::to_string(n) + std::string(suffix);
}
inline std::string WallpaperPath(int n) {
  return Numbered(std::string(kWallpaperFolder) + "wallp_", n);
}
// Picture 3 ends in "wallp_3mini", right beside its full-size "wallp_3", so both follow from the
// same number.
inline std::string ThumbnailPath(int n) {
  return Numbered(std::string(kWallpaperFolder) + "wallp_", n, "mini");
}
inline std::string TrackPath(int n) { return Numbered(std::string(kTrackFolder) + "track_", n); }
inline std::string SoundtrackPath(int n) {
  return Numbered(std::string(kSoundtrackFolder) + "soundtrack_", n);
}
// The number occurs twice, in the folder and in the file name: 2 leads into "screensaver_2/" and
// to a file ending in "_2.scr".
inline std::string ScreensaverPath(int k) {
  const std::string n = std::to_string(k);
  return std::string(kScreensaverFolder) + "screensaver_" + n +
         "/GloamveilLegends_EmberOfTheFen_CE_" + n + ".scr";
}
// The music panel lights this sprite for the track that plays and darkens it when the track stops.
inline std::string TrackFocus(int n) { return Numbered("spr_extra_music_", n, "_focus"); }

}  // namespace game::extra
