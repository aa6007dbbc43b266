#pragma once
// What actually makes sound: the presenter plugs a mixer backend; headless
// runs and tests use the journaling null backend.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using SoundId = std::uint64_t;

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // path is the sound's name below the assets root, file the file to open
  // (it may not exist). Fades are seconds; the backend runs them itself.
  virtual void Play(SoundId id, std::string_view channel, std::string_view path,
                    const std::filesystem::path& file, bool loop, double fade_in_s) = 0;
  virtual void Stop(SoundId id, double fade_out_s) = 0;
  virtual void Pause(SoundId id) = 0;
  virtual void Resume(SoundId id) = 0;
  virtual void SetVolume(std::string_view channel, double volume) = 0;
  // Length in seconds of a sound file, when the backend can tell.
  virtual std::optional<double> LengthOf(const std::filesystem::path& file) = 0;
};

// Plays nothing; writes each call as a readable line.
class NullSoundBackend : public SoundBackend {
 public:
  void Play(SoundId id, std::string_view channel, std::string_view path,
            const std::filesystem::path&, bool loop, double fade_in_s) override {
    Write(
        fmt::format("play #{} {} {} loop={} fade={}", id, channel, path, loop ? 1 : 0, fade_in_s));
  }
  void Stop(SoundId id, double fade_out_s) override {
    Write(fmt::format("stop #{} fade={}", id, fade_out_s));
  }
  void Pause(SoundId id) override { Write(fmt::format("pause #{}", id)); }
  void Resume(SoundId id) override { Write(fmt::format("resume #{}", id)); }
  void SetVolume(std::string_view channel, double volume) override {
    Write(fmt::format("volume {} {}", channel, volume));
  }
  std::optional<double> LengthOf(const std::filesystem::path&) override { return std::nullopt; }

  const std::vector<std::string>& Journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }

 private:
  static constexpr std::size_t kMaxJournal = 20000;
  void Write(std::string line) {
    if (journal_.size() >= kMaxJournal) {
      journal_.erase(journal_.begin(), journal_.begin() + kMaxJournal / 4);
    }
    journal_.push_back(std::move(line));
  }
  std::vector<std::string> journal_;
};

}  // namespace platform
