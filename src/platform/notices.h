#pragma once
// Names of the notices the platform sends on the message bus.
#include <string_view>

namespace platform::notices {

inline constexpr std::string_view kCheatKey = "platform.cheat_key";            // {key} (cheat builds only)
inline constexpr std::string_view kAltF1 = "platform.alt_f1";                  // (cheat builds only)
inline constexpr std::string_view kScreenMode = "platform.screen_mode";        // {togglefullscreen, togglewidescreen}
inline constexpr std::string_view kAppClosing = "platform.app_closing";
inline constexpr std::string_view kGotoMainMenu = "platform.goto_main_menu";
inline constexpr std::string_view kFullHideWait = "platform.full_hide_wait";
inline constexpr std::string_view kFullBack = "platform.full_back";
inline constexpr std::string_view kAppPaused = "platform.app_paused";
inline constexpr std::string_view kAppResumed = "platform.app_resumed";
inline constexpr std::string_view kAppUnpaused = "platform.app_unpaused";
inline constexpr std::string_view kScriptError = "platform.script_error";      // {where, message}
inline constexpr std::string_view kAndroidBack = "platform.android_back";
inline constexpr std::string_view kLoadingScreen = "platform.loading_screen";  // {visible}
inline constexpr std::string_view kTexturesReloaded = "platform.textures_reloaded";
inline constexpr std::string_view kSizeChanged = "platform.size_changed";
inline constexpr std::string_view kLevelLoading = "platform.level_loading";   // {loading}
inline constexpr std::string_view kZoom = "platform.zoom";                     // {enabled}
inline constexpr std::string_view kGameMode = "platform.game_mode";            // {mode}
inline constexpr std::string_view kSubtitle = "platform.subtitle";             // {show, text_id}

// Between the game and the phone's native side.
inline constexpr std::string_view kMenuLoaded = "native.menu_loaded";            // game -> native
inline constexpr std::string_view kLoadingComplete = "native.loading_complete";  // native -> game
inline constexpr std::string_view kSendNotifications = "native.send_notifications";  // native asks

// The native side's account: the sign-in result (native -> game).
inline constexpr std::string_view kSignInResult = "native.signin_result";  // {source, result, username, id, email}

// The reconnect of the connection notices.
inline constexpr std::string_view kInternetReconnect = "native.internet_reconnect";    // game -> native
inline constexpr std::string_view kConnectionRestored = "native.connection_restored";  // native -> game

}  // namespace platform::notices
