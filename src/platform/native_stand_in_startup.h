#pragma once
// The native side's stand-in for what the start-up screens and the main menu
// ask: whether the game may start (the bridge's answer, yes by default), the
// notification-permission window (asked at most once: its flag is kept in
// the settings), and pages, notices and addresses that
// are only recorded. Nothing opens a browser or reaches a network.
#include <string_view>

namespace platform {

class NativeBridge;
class SettingsStore;

namespace startup_calls {
inline constexpr std::string_view kGameCanStart = "isGameCanStart";  // -> 1 | 0
inline constexpr std::string_view kRequestNotifications = "requestNotificationPermission";
// -> the device profile's model, unless the answers name one
inline constexpr std::string_view kDeviceModel = "getDeviceModel";
inline constexpr std::string_view kPerformanceWarning = "performanceWarning";
inline constexpr std::string_view kOpenForum = "openForum";
inline constexpr std::string_view kMoreGames = "moreGamesPressed";
inline constexpr std::string_view kIsRated = "isGameRated";  // -> 1 | 0, no by default
inline constexpr std::string_view kIsOnline = "isOnline";    // -> 1 | 0, no by default
inline constexpr std::string_view kOpenUrl = "openUrl";      // {url}
// -> "download" | "ready" | "error"; "ready" by default: the game's data is
// installed with it, there is no expansion file to fetch.
inline constexpr std::string_view kExpansionCheck = "obbCheck";
}  // namespace startup_calls

void WireStartupStandIn(NativeBridge& bridge);

// The notification-permission flag of the settings.
bool NotificationsAsked(const SettingsStore& settings);
void SetNotificationsAsked(SettingsStore& settings);

}  // namespace platform
