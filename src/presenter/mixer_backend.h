#pragma once
// Real sound through SDL2_mixer: every sound is a chunk on a mixing channel
// of its own; the platform's four channels are volume groups over them.
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sound.h"
#include "platform/sound_backend.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class MixerBackend : public platform::SoundBackend {
 public:
  static constexpr int kMixChannels = 32;

  explicit MixerBackend(platform::Log& log) : log_(log) {}
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  // Opens the audio device; false (and a trace line) when there is none.
  bool Open();
  bool IsOpen() const { return open_; }

  void Play(platform::SoundId id, std::string_view channel, std::string_view path,
            const std::filesystem::path& file, bool loop, double fade_in_s) override;
  void Stop(platform::SoundId id, double fade_out_s) override;
  void Pause(platform::SoundId id) override;
  void Resume(platform::SoundId id) override;
  void SetVolume(std::string_view channel, double volume) override;
  std::optional<double> LengthOf(const std::filesystem::path& file) override;

  // The mixing channel a sound plays on, while it plays.
  std::optional<int> MixChannelOf(platform::SoundId id) const;

 private:
  struct Playing {
    int mix_channel = -1;
    std::size_t group = 0;
    Mix_Chunk* chunk = nullptr;
  };

  Mix_Chunk* Chunk(const std::filesystem::path& file);
  std::optional<std::size_t> Group(std::string_view channel) const;
  // The sound's entry while its mixing channel still plays its chunk.
  const Playing* Live(platform::SoundId id) const;
  void ForgetEnded();
  int MixVolume(std::size_t group) const;

  platform::Log& log_;
  bool open_ = false;
  std::unordered_map<std::string, ChunkPtr> chunks_;
  std::map<platform::SoundId, Playing> playing_;
  std::array<double, platform::SoundSystem::kChannels.size()> volumes_{1.0, 1.0, 1.0, 1.0};
};

}  // namespace presenter
