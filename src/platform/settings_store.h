#pragma once
// The application settings ("settings.json"): screen modes, cursor,
// performance mode, gamma, channel volumes, and the records that the
// platform queries and the native-bridge stand-in answer from. Read at
// construction; fields this version does not know are kept and written back.
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

class SettingsStore {
 public:
  static constexpr std::array<std::string_view, 4> kChannels = {"sfx", "env", "soundtrack",
                                                                "voice"};
  static constexpr double kMinGamma = 0.5;
  static constexpr double kMaxGamma = 1.5;

  // A missing file gives the defaults; a damaged one is traced, moved aside
  // and replaced by its backup or (the backup damaged too, and moved aside
  // as well) the defaults. Wrong values get defaults. What killed writes left
  // is removed first.
  SettingsStore(Log& log, std::filesystem::path file);

  bool Fullscreen() const { return fullscreen_; }
  bool Widescreen() const { return widescreen_; }
  bool SystemCursor() const { return system_cursor_; }
  int PerformanceMode() const { return performance_mode_; }
  double Gamma() const { return gamma_; }
  // 0 (and a trace line) for a channel that does not exist.
  double Volume(std::string_view channel) const;
  const Value& Consent() const { return consent_; }
  const Value& Device() const { return device_; }
  const Value& BridgeAnswers() const { return bridge_answers_; }
  bool RefuseScreenMode() const { return refuse_screen_mode_; }

  // Both refuse (false, value unchanged) while RefuseScreenMode is on; the
  // caller sends the refusal notice.
  bool SetFullscreen(bool on);
  bool SetWidescreen(bool on);
  void SetSystemCursor(bool on) { system_cursor_ = on; }
  // 0 (full effects) or 1; anything else is refused.
  bool SetPerformanceMode(int mode);
  // Clamped to 0.5..1.5; a value that is not a number is refused.
  bool SetGamma(double gamma);
  // Clamped to 0..1; an unknown channel or a value that is not a number is
  // refused.
  bool SetVolume(std::string_view channel, double volume);
  void SetConsent(Value consent) { consent_ = std::move(consent); }
  // Both must be objects.
  bool SetDevice(Value device);
  bool SetBridgeAnswers(Value answers);
  // Makes screen-mode changes fail, to play a refusal through.
  void SetRefuseScreenMode(bool on) { refuse_screen_mode_ = on; }

  // Writes the settings; a file that holds them already is left alone.
  bool Save();

 private:
  static Value DefaultDevice();
  void Load();
  void Apply(Value doc);
  bool ChannelKnown(std::string_view channel) const;
  bool ScreenModeRefused(std::string_view which) const;

  Log& log_;
  std::filesystem::path file_;
  bool fullscreen_ = false;
  bool widescreen_ = true;
  bool system_cursor_ = false;
  int performance_mode_ = 0;
  double gamma_ = 1.0;
  Value volume_;  // {channel: 0..1}, with any other keys a newer version wrote
  Value consent_;
  Value device_;
  Value bridge_answers_ = Value::object();
  bool refuse_screen_mode_ = false;
  Value extra_ = Value::object();  // fields this version does not know
};

}  // namespace platform
