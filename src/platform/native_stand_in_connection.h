#pragma once
// The native side's stand-in for the internet reconnect: when the bridge's
// answers say the device is online ("internetOnline" true), the
// connection-restored notice follows 0.5 s after the game's reconnect
// request; otherwise nothing comes. It reaches no network.
#include <string_view>

namespace platform {

class Platform;

namespace stand_in_connection {

inline constexpr std::string_view kReconnectCall = "internetReconnect";
inline constexpr std::string_view kOnlineAnswer = "internetOnline";
inline constexpr std::string_view kTimer = "tmr_native_connection_restored";
inline constexpr double kRestoreDelay = 0.5;

void Wire(Platform& platform);

}  // namespace stand_in_connection
}  // namespace platform
