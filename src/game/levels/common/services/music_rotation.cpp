/*
 * Plays one background track at a time and arms a timer for its length, whose end calls PlayMusEnv
 * again for the next. Without a sound device nothing starts and no timer is armed.
 */
#include "game/levels/common/services/music_rotation.h"

#include "game/levels/common/services/audio_channels.h"
#include "game/levels/common/services/track_lengths.h"
#include "game/shared/world.h"

namespace game {

std::string MusicRotation::DrawTrack() {
  platform::Random& random = world_.platform().random();
  const auto draw = [&random] { return static_cast<int>(random.Int(1, kTracks)); };
  // Draws run from 1 to 11, so the 0 left by a named track matches none and any track may follow
  // it.
  int n = draw();
  while (last_track_ && n == *last_track_) n = draw();
  last_track_ = n;
  return "audio/mus_env/aud_track" + std::to_string(n) + "_mus_env";
}

bool MusicRotation::EnsureTimer() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(kTimer)) scene.Create(platform::ObjectKind::Timer, kTimer, kTimerRoot);
  return scene.Exists(kTimer);
}

void MusicRotation::PlayMusEnv(const MusEnvOptions& options) {
  const std::optional<std::string>& path = options.path;
  const std::optional<bool>& loop = options.loop;
  platform::Platform& p = world_.platform();
  if (!p.sound().HasDevice()) return;
  const bool timer = EnsureTimer();
  std::string track;
  if (path) {
    track = *path;
    last_track_ = 0;
  } else {
    track = DrawTrack();
  }
  const double seconds = TrackLengthOf(track).value_or(kUnknownTrackSeconds);
  p.sound().SetLength("assets/" + track, seconds);
  // Passing true leaves the timer alone, as it is started anew below for the new track.
  StopMusEnv(true);
  channels_.PlayAudio("mus_env", track, {.loop = 0, .fade_in = kFadeIn});
  // A named track repeats only when loop is true; otherwise the next cycle has no path and draws
  // at random.
  const std::optional<std::string> next = loop.value_or(false) ? path : std::nullopt;
  if (!timer) return;
  p.timers().Start(kTimer, seconds,
                   [this, next, loop] { PlayMusEnv({.path = next, .loop = loop}); });
}

void MusicRotation::StopMusEnv(std::optional<bool> continuation) {
  platform::Platform& p = world_.platform();
  if (!continuation.value_or(false) && p.scene().Exists(kTimer)) p.timers().Stop(kTimer);
  std::vector<std::string>& list = channels_.List("mus_env");
  if (list.empty()) return;
  const std::vector<std::string> tracks = std::move(list);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  list.clear();
  for (const std::string& track : tracks) p.sound().Stop("assets/" + track, kFadeOut);
}

}  // namespace game
