/*
 * Routes sounds to platform channels and notes in the shared AudioState which paths it started, by
 * type, effects excepted. PlayAudio and EnvPlay add to these lists; StopAudio, StopAll and a
 * replacing EnvPlay take paths out. The lists decide which loops already run and which sounds a
 * group stop reaches. They hold what was started, since nothing here removes a path when its sound
 * ends by itself.
 */
#include "game/levels/common/services/audio_channels.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/shared/common/cheat_build.h"
#include "game/shared/world.h"

namespace game {

namespace {

std::string AssetPath(const std::string& path) { return "assets/" + path; }

}  // namespace

// "mus" and "mus_env" share a channel but keep separate lists, so StopAllMus stops by path only
// what was listed as "mus".
std::string_view AudioChannels::ChannelOf(std::string_view type) {
  if (type == "sfx") return "sfx";
  if (type == "env") return "env";
  if (type == "mus" || type == "mus_env") return "soundtrack";
  if (type == "voc") return "voice";
  return {};
}

std::vector<std::string>& AudioChannels::List(std::string_view type) {
  auto it = state_.channels.find(type);
  if (it == state_.channels.end())
    it = state_.channels.emplace(std::string(type), std::vector<std::string>{}).first;
  return it->second;
}

bool AudioChannels::Listed(std::string_view type, const std::string& path) {
  const auto& list = List(type);
  return std::find(list.begin(), list.end(), path) != list.end();
}

// Only logs, and only in a cheat build; PlayAudio goes on to play either way.
void AudioChannels::TraceMissingFile(const std::string& path) {
  platform::Platform& p = world_.platform();
  if (!IsCheatBuild(p)) return;
  const std::string file = AssetPath(path) + ".ogg";
  if (!p.sound().FileExists(file))
    world_.log().Write(fmt::format("Error:: sound could not find {}", file));
}

void AudioChannels::PlayAudio(const std::string& type, const std::string& path,
                              const AudioPlayOptions& options) {
  const bool looped = options.loop.value_or(0) == 1;
  const double fade_in = options.fade_in.value_or(0.0);
  const std::string_view channel = ChannelOf(type);
  if (channel.empty()) {
    world_.log().Write(fmt::format("PlayAudio: unknown sound type '{}' for {}", type, path));
    return;
  }
  // One-shot sounds pass even when listed, so a path can stand in its list more than once.
  if (type != "sfx" && looped && Listed(type, path)) return;
  TraceMissingFile(path);
  // Must come before the new track is listed, or the track would be stopped with the others.
  if (type == "mus" && path != kMusicTestLoop) StopAllMus(std::nullopt);
  world_.platform().sound().Play(AssetPath(path), channel, looped, fade_in);
  if (type != "sfx") List(type).push_back(path);
}

void AudioChannels::StopAudio(const std::string& type, const std::string& path,
                              std::optional<double> fade) {
  // Drops every entry of the path. The count check keeps a stop from creating a list, and the
  // platform is told to stop even a path that was not listed.
  if (state_.channels.count(type) != 0) std::erase(List(type), path);
  world_.platform().sound().Stop(AssetPath(path), fade.value_or(0.0));
}

// With {a, b} playing and {b, c} asked for, a fades out, b goes on unbroken and c starts; with
// `add` set, a stays too. An empty request without `add` ends all listed ambiences.
void AudioChannels::EnvPlay(const std::vector<std::string>& paths, const EnvPlayOptions& options) {
  std::vector<std::string>& list = List("env");
  if (!options.add.value_or(false)) {
    std::vector<std::string> kept;
    for (const std::string& path : list) {
      if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
        kept.push_back(path);
      } else {
        world_.platform().sound().Stop(AssetPath(path), kStopAllFade);
      }
    }
    list = std::move(kept);
  }
  for (const std::string& path : paths) {
    // The list is searched as it grows, so a path given twice starts once.
    if (std::find(list.begin(), list.end(), path) != list.end()) continue;
    world_.platform().sound().Play(AssetPath(path), "env", true, options.fade_in.value_or(0.0));
    list.push_back(path);
  }
}

void AudioChannels::StopAll(std::string_view type, const std::optional<std::string>& keep) {
  std::vector<std::string>& list = List(type);
  std::vector<std::string> kept;
  // Taken out first: stopping may not see a half-changed list.
  const std::vector<std::string> playing = std::move(list);
  for (const std::string& path : playing) {
    if (keep && path == *keep) {
      kept.push_back(path);
      continue;
    }
    world_.platform().sound().Stop(AssetPath(path), kStopAllFade);
  }
  List(type) = std::move(kept);
}

void AudioChannels::StopAllMus(const std::optional<std::string>& keep) {
  StopAll("mus", keep);
  // The rotation stops whatever `keep` says.
  if (rotation_stop_) rotation_stop_();
}

}  // namespace game
