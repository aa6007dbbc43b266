#pragma once
// Sounds on their channels: effects, ambiences, music, the background track
// and voices, with per-type lists of what this layer started, so a looped
// sound is not started twice and whole groups stop together.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/audio_state.h"
#include "game/shared/hubs/sound_options.h"

namespace game {

class World;

class AudioChannels {
 public:
  static constexpr double kStopAllFade = 0.5;
  // The options dialog's music test loop, which leaves other music alone.
  static constexpr std::string_view kMusicTestLoop = "levels/common/ad_temp_mus";

  AudioChannels(World& world, AudioState& state) : world_(world), state_(state) {}

  // What stopping all music also stops: the background rotation.
  void SetRotationStop(std::function<void()> stop) { rotation_stop_ = std::move(stop); }

  void PlayAudio(const std::string& type, const std::string& path, const AudioPlayOptions& options);
  void StopAudio(const std::string& type, const std::string& path, std::optional<double> fade);
  void EnvPlay(const std::vector<std::string>& paths, const EnvPlayOptions& options);
  // Stops every listed sound of the type ("env", "mus", "voc") but `keep`.
  void StopAll(std::string_view type, const std::optional<std::string>& keep);
  void StopAllMus(const std::optional<std::string>& keep);
  void SaveAllEnv() { state_.save_all_env = List("env"); }

  // The platform channel of a sound type; empty for an unknown type.
  static std::string_view ChannelOf(std::string_view type);
  std::vector<std::string>& List(std::string_view type);

 private:
  void TraceMissingFile(const std::string& path);
  bool Listed(std::string_view type, const std::string& path);

  World& world_;
  AudioState& state_;
  std::function<void()> rotation_stop_;
};

}  // namespace game
