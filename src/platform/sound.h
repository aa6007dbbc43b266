#pragma once
// Sound bookkeeping on the four channels: which sounds play, their fades,
// pauses and the channel volumes, on the platform clock. The backend makes
// the noise; ending a sound never calls game code.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/log.h"
#include "platform/sound_backend.h"

namespace platform {

class SoundSystem {
 public:
  static constexpr std::array<std::string_view, 4> kChannels = {"sfx", "env", "soundtrack",
                                                                "voice"};

  // Sound paths are names below assets_root, with or without the leading
  // "assets/" and the ".ogg" extension. The backend is not owned; null plugs
  // the built-in null backend.
  SoundSystem(std::filesystem::path assets_root, Log& log, SoundBackend* backend = nullptr);
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Hands the channel volumes and the sounds playing now to the new backend.
  void SetBackend(SoundBackend* backend);

  // Starts one more instance of path. Refused for an unknown channel or a
  // path that leaves the assets root. A missing file still "plays".
  bool Play(std::string path, std::string_view channel, bool loop, double fade_in_s = 0);
  // Stops every instance of path; with a fade it plays on until the fade ends.
  void Stop(std::string_view path, double fade_out_s = 0);
  void StopChannel(std::string_view channel);
  void Pause(std::string_view path);
  void Resume(std::string_view path);
  // Pauses what plays now; ResumeAll lifts that pause (a sound paused on its
  // own stays paused). Sounds started in between play.
  void PauseAll();
  void ResumeAll();

  // Also true while paused or fading out.
  bool IsPlaying(std::string_view path) const;
  // Fade level times channel volume of the newest instance of path; 0 when
  // it does not play.
  double Level(std::string_view path) const;
  bool FileExists(std::string_view path) const;

  void SetVolume(std::string_view channel, double volume);
  double Volume(std::string_view channel) const;
  // A developer's mute over every channel: the volumes stay as they are and
  // come back when it ends.
  void SetDebugMute(bool on);
  bool DebugMuted() const { return debug_mute_; }

  void SetHasDevice(bool has) { has_device_ = has; }
  bool HasDevice() const { return has_device_; }

  // Known length of a sound in seconds (overrides the backend's answer).
  void SetLength(std::string_view path, double seconds);

  // Advances fades and play time; ends non-looped sounds after their length,
  // or at the first tick when the length is unknown.
  void Tick(double dt);

  // Sound instances playing now, paused or fading out ones too.
  std::size_t Count() const { return playing_.size(); }

  const std::vector<std::string>& Journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }

 private:
  struct Fade {
    double from = 1.0;
    double to = 1.0;
    double time = 0.0;
    double elapsed = 0.0;
    bool active = false;
  };
  struct Instance {
    SoundId id = 0;
    std::string key;
    std::size_t channel = 0;
    bool loop = false;
    std::optional<double> length;
    double played = 0.0;
    double level = 1.0;
    Fade fade;
    bool stopping = false;
    bool paused_self = false;
    bool paused_all = false;
    bool Paused() const { return paused_self || paused_all; }
  };

  std::optional<std::size_t> ChannelIndex(std::string_view channel) const;
  std::optional<std::string> Key(std::string_view path) const;
  std::filesystem::path FileOf(const std::string& key) const;
  std::optional<double> LengthFor(const std::string& key, const std::filesystem::path& file,
                                  bool exists);
  void StartFade(Instance& s, double to, double seconds);
  void BeginStop(Instance& s, double fade_out_s);
  void SetPaused(Instance& s, bool self, bool all);
  static bool Advance(Instance& s, double dt);
  void Note(std::string line);

  std::filesystem::path assets_root_;
  Log& log_;
  NullSoundBackend null_backend_;
  SoundBackend* backend_;
  std::vector<Instance> playing_;
  std::array<double, kChannels.size()> volumes_{1.0, 1.0, 1.0, 1.0};
  bool debug_mute_ = false;
  std::unordered_map<std::string, double> lengths_;
  std::unordered_set<std::string> reported_missing_;
  std::vector<std::string> journal_;
  SoundId next_id_ = 1;
  bool has_device_ = true;
};

}  // namespace platform
