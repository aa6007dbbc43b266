#pragma once
// The native side's stand-in for the desktop file services of the extras:
// saving an asset into the player's documents (a real copy into documents/
// under the player-data folder, never the home folder) and setting the
// wallpaper or screensaver and opening web pages (only recorded by the
// bridge). A source outside
// the assets folder, or missing, is a trace line and copies nothing.
#include <string_view>

namespace platform {

class Platform;

namespace stand_in_files {

inline constexpr std::string_view kSaveToDocuments = "saveToDocuments";  // {path} -> true | false
inline constexpr std::string_view kSetWallpaper = "setWallpaper";        // {path}
inline constexpr std::string_view kSetScreensaver = "setScreensaver";    // {path}
// Store and web pages: only recorded; nothing opens a browser.
inline constexpr std::string_view kOpenUrl = "openUrl";  // {url}
inline constexpr std::string_view kDocumentsFolder = "documents";

void Wire(Platform& platform);

}  // namespace stand_in_files
}  // namespace platform
