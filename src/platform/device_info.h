#pragma once
// Platform queries: what the game runs on (platform, device kind, model,
// screen), the settings that shape the screen, level pause, quit and clocks.
// Answered from a profile given at start (command line) and the settings the
// owner passes in; nothing here asks the real machine except the clocks.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine_version.h"
#include "platform/log.h"

namespace platform {

struct DeviceProfile {
  std::string platform = "pc";     // "pc", "ios" or "android"
  std::string device = "desktop";  // "desktop", "tablet" or "phone"
  std::string model;
  std::string os_version;
  int screen_w = 1366;
  int screen_h = 768;
  bool cheat_build = false;
  bool editor_build = false;
  std::string version_text{kEngineVersionText};
};

struct PixelSize {
  int w = 0;
  int h = 0;
};

// Reads --platform pc|ios|android, --device desktop|tablet|phone,
// --model TEXT, --os-version TEXT and --screen WxH over base; other arguments
// are left to their owners. An unknown value, a missing value or a platform
// that does not fit the device kind is refused: a trace line and nullopt.
std::optional<DeviceProfile> ParseDeviceArgs(std::span<const std::string> args, DeviceProfile base,
                                             Log& log);

class DeviceInfo {
 public:
  static constexpr int kFieldWidth = 1024;
  static constexpr int kWideWidth = 1366;
  static constexpr int kLayoutHeight = 768;

  explicit DeviceInfo(DeviceProfile profile) : profile_(std::move(profile)) {}

  const std::string& PlatformName() const { return profile_.platform; }
  // Not "ios" or "android".
  bool IsPC() const;
  bool IsTablet() const { return profile_.device == "tablet"; }
  bool IsPhone() const { return profile_.device == "phone"; }
  bool IsIPad() const { return profile_.platform == "ios" && IsTablet(); }
  const std::string& Model() const { return profile_.model; }
  const std::string& OsVersion() const { return profile_.os_version; }
  PixelSize ScreenSize() const { return {profile_.screen_w, profile_.screen_h}; }
  // The application layout: 1366 x 768 with the wide-screen setting, else
  // the 1024 x 768 game field.
  PixelSize AppSize() const;

  // Settings, passed in by their owner.
  void SetFullscreen(bool on) { fullscreen_ = on; }
  void SetWidescreen(bool on) { widescreen_ = on; }
  void SetPerformanceMode(bool on) { performance_mode_ = on; }
  bool Fullscreen() const { return fullscreen_; }
  bool Widescreen() const { return widescreen_; }
  bool PerformanceMode() const { return performance_mode_; }

  bool CheatBuild() const { return profile_.cheat_build; }
  bool EditorBuild() const { return profile_.editor_build; }
  const std::string& VersionText() const { return profile_.version_text; }

  void SetLevelLoading(bool loading) { level_loading_ = loading; }
  bool LevelLoading() const { return level_loading_; }
  void PauseLevel() { level_paused_ = true; }
  void ResumeLevel() { level_paused_ = false; }
  bool LevelPaused() const { return level_paused_; }
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  // The exit status the application should end with, when a run set one.
  void SetExitCode(int code) { exit_code_ = code; }
  std::optional<int> ExitCode() const { return exit_code_; }

  // Processor time used by the process, in seconds.
  double ProcessorSeconds() const;
  // The local date and time; a fixed time (for tests) replaces the clock.
  std::tm LocalTime() const;
  void SetFixedTime(std::optional<std::time_t> t) { fixed_time_ = t; }

 private:
  DeviceProfile profile_;
  bool fullscreen_ = false;
  bool widescreen_ = true;
  bool performance_mode_ = false;
  bool level_loading_ = false;
  bool level_paused_ = false;
  bool quit_requested_ = false;
  std::optional<int> exit_code_;
  std::optional<std::time_t> fixed_time_;
};

}  // namespace platform
