#pragma once
// The background-music rotation: one background track at a time on the
// soundtrack, chosen at random (never the same twice in a row) or named,
// and the next cycle armed on the timer "tmr_mus_env" for the track's length.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/sound_options.h"

namespace game {

class AudioChannels;
class World;

class MusicRotation {
 public:
  static constexpr std::string_view kTimer = "tmr_mus_env";
  static constexpr std::string_view kTimerRoot = "cmn_timers";
  static constexpr int kTracks = 11;
  static constexpr double kFadeOut = 2.0;
  static constexpr double kFadeIn = 0.5;
  // A track the length table does not know (the credits music) would end at
  // once and the rotation would cut it off; it gets this length instead.
  static constexpr double kUnknownTrackSeconds = 180.0;

  MusicRotation(World& world, AudioChannels& channels) : world_(world), channels_(channels) {}

  void PlayMusEnv(const MusEnvOptions& options);
  void StopMusEnv(std::optional<bool> continuation);

  // The background track drawn last: 0 after a named track, none at start.
  std::optional<int> last_track() const { return last_track_; }

 private:
  std::string DrawTrack();
  bool EnsureTimer();

  World& world_;
  AudioChannels& channels_;
  std::optional<int> last_track_;
};

}  // namespace game
