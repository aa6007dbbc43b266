/*
 * Keeps its own record of every sound being played, with its fade, pause flags and time played,
 * and passes each start, stop, pause and volume change on to a backend. Apart from file lengths
 * nothing is asked of the backend, so Tick alone decides when a sound is over, even with no real
 * backend attached. Sounds are matched by the key made from their path, and one key can have
 * several records at once. Most requests also leave a line in a bounded journal.
 */
#include "platform/sound.h"

#include "platform/asset_path.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

constexpr std::size_t kMaxJournal = 20000;

// Negative, infinite and NaN times become 0, so fades and ticks never see them.
double Seconds(double s) { return std::isfinite(s) && s > 0.0 ? s : 0.0; }

}  // namespace

SoundSystem::SoundSystem(std::filesystem::path assets_root, Log& log, SoundBackend* backend)
    : assets_root_(std::move(assets_root)),
      log_(log),
      backend_(backend ? backend : &null_backend_) {}

void SoundSystem::SetBackend(SoundBackend* backend) {
  // The volumes go first, so that the sounds restarted below begin at the right loudness. They
  // keep their ids, by which later calls to the backend name them.
  backend_ = backend ? backend : &null_backend_;
  for (std::size_t c = 0; c < kChannels.size(); ++c)
    backend_->SetVolume(kChannels[c], debug_mute_ ? 0.0 : volumes_[c]);
  // The new backend starts the sounds afresh; their fades are already done.
  for (const Instance& s : playing_) {
    backend_->Play(s.id, kChannels[s.channel], s.key, FileOf(s.key), s.loop, 0.0);
    if (s.Paused()) backend_->Pause(s.id);
  }
}

std::optional<std::size_t> SoundSystem::ChannelIndex(std::string_view channel) const {
  for (std::size_t c = 0; c < kChannels.size(); ++c)
    if (kChannels[c] == channel) return c;
  return std::nullopt;
}

// Gives one spelling for each sound: door and door.ogg share a key, since a missing extension
// becomes .ogg.
std::optional<std::string> SoundSystem::Key(std::string_view path) const {
  auto rel = RelativeAssetPath(path);
  if (!rel) {
    log_.Write(fmt::format("Sound: refused path '{}' (outside the assets)", path));
    return std::nullopt;
  }
  if (!rel->has_extension()) *rel += ".ogg";
  return rel->generic_string();
}

std::filesystem::path SoundSystem::FileOf(const std::string& key) const {
  return assets_root_ / key;
}

std::optional<double> SoundSystem::LengthFor(const std::string& key,
                                             const std::filesystem::path& file, bool exists) {
  // A length given through SetLength wins, even over a file that is missing. The backend's answer
  // is not stored, so it is asked again at each play.
  const auto known = lengths_.find(key);
  if (known != lengths_.end()) return known->second;
  if (!exists) return std::nullopt;
  const auto length = backend_->LengthOf(file);
  if (length && std::isfinite(*length) && *length >= 0.0) return length;
  return std::nullopt;
}

bool SoundSystem::Play(std::string path, std::string_view channel, bool loop, double fade_in_s) {
  const auto c = ChannelIndex(channel);
  const auto key = Key(path);
  if (!c || !key) {
    log_.Write(fmt::format("Sound: refused to play '{}' on channel '{}'", path, channel));
    return false;
  }
  fade_in_s = Seconds(fade_in_s);
  const std::filesystem::path file = FileOf(*key);
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(file, ec);
  // The insert runs only for a missing file and succeeds once for each key, so repeated plays do
  // not repeat the line. The sound is still recorded and counts as playing.
  if (!exists && reported_missing_.insert(*key).second) {
    log_.Write(fmt::format("Sound: file {} is missing, playing silence", *key));
  }
  Note(fmt::format("play {} {} loop={} fade={}", channel, *key, loop ? 1 : 0, fade_in_s));

  Instance s;
  s.id = next_id_++;
  s.key = *key;
  s.channel = *c;
  s.loop = loop;
  s.length = LengthFor(*key, file, exists);
  if (fade_in_s > 0.0) {
    s.level = 0.0;
    StartFade(s, 1.0, fade_in_s);
  }
  backend_->Play(s.id, channel, s.key, file, loop, fade_in_s);
  // Moved last, because the backend call above still reads the key from it.
  playing_.push_back(std::move(s));
  return true;
}

void SoundSystem::StartFade(Instance& s, double to, double seconds) {
  s.fade = Fade{s.level, to, seconds, 0.0, true};
}

// Only marks the sound; Stop or Advance removes it. The fade of a paused sound must be 0 because
// Advance leaves paused sounds alone, and a longer fade would not end until it was resumed.
void SoundSystem::BeginStop(Instance& s, double fade_out_s) {
  // A paused sound is silent already: nothing to fade.
  if (s.Paused()) fade_out_s = 0.0;
  backend_->Stop(s.id, fade_out_s);
  s.stopping = true;
  StartFade(s, 0.0, fade_out_s);
}

void SoundSystem::Stop(std::string_view path, double fade_out_s) {
  const auto key = Key(path);
  if (!key) return;
  fade_out_s = Seconds(fade_out_s);
  Note(fmt::format("stop {} fade={}", *key, fade_out_s));
  for (Instance& s : playing_)
    if (s.key == *key) BeginStop(s, fade_out_s);
  // Sounds stopped without a fade go at once; the others stay in the list until Tick has finished
  // their fade.
  std::erase_if(playing_, [](const Instance& s) { return s.stopping && s.fade.time == 0.0; });
}

void SoundSystem::StopChannel(std::string_view channel) {
  const auto c = ChannelIndex(channel);
  if (!c) {
    log_.Write(fmt::format("Sound: unknown channel '{}'", channel));
    return;
  }
  Note(fmt::format("stop_channel {}", channel));
  // The backend is told first, while the records still hold the ids. There is no fade, and sounds
  // already fading out are cut as well.
  for (Instance& s : playing_)
    if (s.channel == *c) backend_->Stop(s.id, 0.0);
  std::erase_if(playing_, [&](const Instance& s) { return s.channel == *c; });
}

// The two flags are kept apart: Pause and Resume hand on paused_all unchanged, PauseAll and
// ResumeAll hand on paused_self, so neither pair undoes the other. The backend hears only of a
// change in the combined state, so a second Pause in a row sends nothing.
void SoundSystem::SetPaused(Instance& s, bool self, bool all) {
  const bool was = s.Paused();
  s.paused_self = self;
  s.paused_all = all;
  if (was == s.Paused()) return;
  if (s.Paused()) {
    backend_->Pause(s.id);
  } else {
    backend_->Resume(s.id);
  }
}

void SoundSystem::Pause(std::string_view path) {
  const auto key = Key(path);
  if (!key) return;
  Note(fmt::format("pause {}", *key));
  for (Instance& s : playing_)
    if (s.key == *key) SetPaused(s, true, s.paused_all);
}

void SoundSystem::Resume(std::string_view path) {
  const auto key = Key(path);
  if (!key) return;
  Note(fmt::format("resume {}", *key));
  for (Instance& s : playing_)
    if (s.key == *key) SetPaused(s, false, s.paused_all);
}

void SoundSystem::PauseAll() {
  Note("pause_all");
  for (Instance& s : playing_) SetPaused(s, s.paused_self, true);
}

void SoundSystem::ResumeAll() {
  Note("resume_all");
  for (Instance& s : playing_) SetPaused(s, s.paused_self, false);
}

bool SoundSystem::IsPlaying(std::string_view path) const {
  const auto key = Key(path);
  if (!key) return false;
  // Paused sounds and those still fading out count as playing.
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Instance& s) { return s.key == *key; });
}

double SoundSystem::Level(std::string_view path) const {
  const auto key = Key(path);
  if (!key) return 0.0;
  // Searched from the back, so the latest start of a sound answers. A level of 0.5 on a channel at
  // 0.8 gives 0.4.
  for (auto it = playing_.rbegin(); it != playing_.rend(); ++it)
    if (it->key == *key) return debug_mute_ ? 0.0 : it->level * volumes_[it->channel];
  return 0.0;
}

// Unlike Key, this adds no extension, so the path must name the file in full.
bool SoundSystem::FileExists(std::string_view path) const {
  const auto rel = RelativeAssetPath(path);
  if (!rel) {
    log_.Write(fmt::format("Sound: refused path '{}' (outside the assets)", path));
    return false;
  }
  std::error_code ec;
  return std::filesystem::is_regular_file(assets_root_ / *rel, ec);
}

void SoundSystem::SetVolume(std::string_view channel, double volume) {
  const auto c = ChannelIndex(channel);
  if (!c || !std::isfinite(volume)) {
    log_.Write(fmt::format("Sound: refused volume {} for channel '{}'", volume, channel));
    return;
  }
  // The chosen volume is stored even while muted, when the backend gets 0, so that unmuting can
  // restore it.
  volumes_[*c] = std::clamp(volume, 0.0, 1.0);
  Note(fmt::format("volume {} {}", channel, volumes_[*c]));
  backend_->SetVolume(channel, debug_mute_ ? 0.0 : volumes_[*c]);
}

void SoundSystem::SetDebugMute(bool on) {
  debug_mute_ = on;
  Note(fmt::format("debug mute {}", on ? "on" : "off"));
  for (std::size_t c = 0; c < kChannels.size(); ++c)
    backend_->SetVolume(kChannels[c], on ? 0.0 : volumes_[c]);
}

double SoundSystem::Volume(std::string_view channel) const {
  const auto c = ChannelIndex(channel);
  return c ? volumes_[*c] : 0.0;
}

void SoundSystem::SetLength(std::string_view path, double seconds) {
  const auto key = Key(path);
  if (!key || !std::isfinite(seconds) || seconds < 0.0) {
    log_.Write(fmt::format("Sound: refused length {} for '{}'", seconds, path));
    return;
  }
  // Applies to later plays only, as each sound takes its length when it starts.
  lengths_[*key] = seconds;
}

// True means the sound is over and its record can go. While paused, both its fade and its time
// stand still.
bool SoundSystem::Advance(Instance& s, double dt) {
  if (s.Paused()) return false;
  if (s.fade.active) {
    s.fade.elapsed += dt;
    // A fade of no length counts as done, which also avoids dividing by zero. From 0 to 1 over 2
    // s, a first tick of 0.5 s gives t = 0.25 and a level of 0.25.
    const double t = s.fade.time > 0.0 ? std::min(1.0, s.fade.elapsed / s.fade.time) : 1.0;
    s.level = s.fade.from + (s.fade.to - s.fade.from) * t;
    if (t >= 1.0) s.fade.active = false;
  }
  // Tested before the loop flag, or a looping sound would never finish stopping.
  if (s.stopping) return !s.fade.active;
  if (s.loop) return false;
  s.played += dt;
  // A sound of unknown length ends at its first tick that is not paused.
  return !s.length || s.played >= *s.length;
}

void SoundSystem::Tick(double dt) {
  dt = Seconds(dt);
  std::erase_if(playing_, [dt](Instance& s) { return Advance(s, dt); });
}

void SoundSystem::Note(std::string line) {
  // Dropping a quarter at a time keeps the costly shift rare: at 20000 lines the oldest 5000 go,
  // and the new line makes 15001.
  if (journal_.size() >= kMaxJournal) {
    journal_.erase(journal_.begin(), journal_.begin() + kMaxJournal / 4);
  }
  journal_.push_back(std::move(line));
}

}  // namespace platform
