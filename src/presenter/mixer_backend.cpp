/*
 * Plays the platform's sounds through SDL_mixer. Play resolves the channel name to a volume group,
 * takes the decoded chunk from the cache, starts it on a free mixer channel and records it under
 * the sound's id; Stop, Pause, Resume and SetVolume reach it through that record. Sounds end in
 * the mixer without playing_ being updated, so Live checks a record against the mixer before it is
 * used. Open must succeed before anything plays, but volumes set earlier are kept.
 */
#include "presenter/mixer_backend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace presenter {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 2048;
constexpr std::size_t kMaxChunks = 256;

// 0.25 gives 250. The one-hour ceiling keeps the result within int, and 0 tells the callers not to
// fade.
int Milliseconds(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<int>(std::lround(std::min(seconds, 3600.0) * 1000.0));
}

}  // namespace

// The cache is emptied by hand because members are destroyed after this body has run, when the
// mixer would already be closed.
MixerBackend::~MixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  chunks_.clear();  // chunks are freed only once nothing plays them
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Write(fmt::format("presenter: no sound device: {}", SDL_GetError()));
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    log_.Write(fmt::format("presenter: no sound device: {}", Mix_GetError()));
    // Undoes the steps above, since the destructor does nothing while open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixChannels);
  open_ = true;
  return true;
}

std::optional<std::size_t> MixerBackend::Group(std::string_view channel) const {
  const auto& names = platform::SoundSystem::kChannels;
  const auto it = std::find(names.begin(), names.end(), channel);
  if (it == names.end()) return std::nullopt;
  return static_cast<std::size_t>(it - names.begin());
}

int MixerBackend::MixVolume(std::size_t group) const {
  // A volume of 0.5 gives 64 of MIX_MAX_VOLUME's 128.
  return static_cast<int>(std::lround(std::clamp(volumes_[group], 0.0, 1.0) * MIX_MAX_VOLUME));
}

// The cache keeps ownership of the chunk. A file that fails to decode is stored as null, so it is
// logged once and not retried while the entry lasts; a missing file is not stored and is looked
// for again on the next call.
Mix_Chunk* MixerBackend::Chunk(const std::filesystem::path& file) {
  const std::string key = file.string();
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second.get();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;  // a missing sound is silence
  // The bound is soft: when every chunk is in use, none is freed and the map grows past it.
  if (chunks_.size() >= kMaxChunks) {
    // Free the chunks nothing plays; the ones in use stay.
    ForgetEnded();
    std::erase_if(chunks_, [this](const auto& entry) {
      return std::none_of(playing_.begin(), playing_.end(),
                          [&](const auto& p) { return p.second.chunk == entry.second.get(); });
    });
  }
  ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
  if (!chunk) log_.Write(fmt::format("presenter: cannot load sound {}: {}", key, Mix_GetError()));
  return chunks_.emplace(key, std::move(chunk)).first->second.get();
}

// Mix_Playing counts paused and fading sounds as playing. Comparing chunks reveals a channel that
// has passed to another file; for the same file played again, Play removes the channel's older
// record.
const MixerBackend::Playing* MixerBackend::Live(platform::SoundId id) const {
  const auto it = playing_.find(id);
  if (it == playing_.end()) return nullptr;
  const Playing& p = it->second;
  if (!Mix_Playing(p.mix_channel) || Mix_GetChunk(p.mix_channel) != p.chunk) return nullptr;
  return &p;
}

void MixerBackend::ForgetEnded() {
  std::erase_if(playing_, [this](const auto& entry) { return !Live(entry.first); });
}

void MixerBackend::Play(platform::SoundId id, std::string_view channel, std::string_view,
                        const std::filesystem::path& file, bool loop, double fade_in_s) {
  const auto group = Group(channel);
  if (!open_ || !group) return;
  Mix_Chunk* chunk = Chunk(file);
  if (!chunk) return;
  ForgetEnded();
  const int loops = loop ? -1 : 0;
  const int ms = Milliseconds(fade_in_s);
  const int mix =
      ms > 0 ? Mix_FadeInChannel(-1, chunk, loops, ms) : Mix_PlayChannel(-1, chunk, loops);
  if (mix < 0) {
    log_.Write(fmt::format("presenter: no free mixing channel for {}", file.string()));
    return;
  }
  // The channel was free, so whatever was recorded on it has ended.
  std::erase_if(playing_, [mix](const auto& entry) { return entry.second.mix_channel == mix; });
  // A mixer channel keeps the volume of its previous sound, so it is set for each new one.
  Mix_Volume(mix, MixVolume(*group));
  playing_[id] = {mix, *group, chunk};
}

void MixerBackend::Stop(platform::SoundId id, double fade_out_s) {
  const Playing* p = Live(id);
  if (p) {
    const int ms = Milliseconds(fade_out_s);
    if (ms > 0) {
      Mix_FadeOutChannel(p->mix_channel, ms);
      return;  // it ends by itself; the entry goes once its channel is free
    }
    Mix_HaltChannel(p->mix_channel);
  }
  // A sound that already ended also comes here: its record goes, and no channel is halted, as
  // another sound may hold it by now.
  playing_.erase(id);
}

void MixerBackend::Pause(platform::SoundId id) {
  if (const Playing* p = Live(id)) Mix_Pause(p->mix_channel);
}

void MixerBackend::Resume(platform::SoundId id) {
  if (const Playing* p = Live(id)) Mix_Resume(p->mix_channel);
}

void MixerBackend::SetVolume(std::string_view channel, double volume) {
  const auto group = Group(channel);
  if (!group || !std::isfinite(volume)) return;
  // Stored even while closed, because Play reads it for each sound it starts.
  volumes_[*group] = std::clamp(volume, 0.0, 1.0);
  if (!open_) return;
  for (const auto& [id, p] : playing_)
    if (p.group == *group && Live(id)) Mix_Volume(p.mix_channel, MixVolume(*group));
}

// Decodes the whole file if it is not cached yet, which leaves the chunk ready for Play.
// Mix_LoadWAV converts to the output format, so the length is worked out from the device's rate
// and channels, not the file's.
std::optional<double> MixerBackend::LengthOf(const std::filesystem::path& file) {
  if (!open_) return std::nullopt;
  Mix_Chunk* chunk = Chunk(file);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 ||
      channels <= 0)
    return std::nullopt;
  const int bytes_per_sample = SDL_AUDIO_BITSIZE(format) / 8;
  if (bytes_per_sample <= 0) return std::nullopt;
  // With 16-bit stereo at 44100 Hz, 352800 bytes last 352800 / (44100 * 2 * 2) = 2 seconds.
  return static_cast<double>(chunk->alen) /
         (static_cast<double>(frequency) * channels * bytes_per_sample);
}

std::optional<int> MixerBackend::MixChannelOf(platform::SoundId id) const {
  const Playing* p = Live(id);
  return p ? std::optional<int>(p->mix_channel) : std::nullopt;
}

}  // namespace presenter
