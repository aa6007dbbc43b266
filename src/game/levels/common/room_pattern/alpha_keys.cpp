/*
 * Turns {seconds, alpha} pairs into an alpha track for the platform's track player; the short form
 * hands its keys to the full one with the default kind.
 */
#include "game/levels/common/room_pattern/alpha_keys.h"

#include "game/shared/world.h"

namespace game {

void PlayAlphaKeys(World& world, const std::string& object, const AlphaKeys& keys, StepFn end) {
  PlayAlphaFade(world, {.object = object, .keys = keys, .end = std::move(end)});
}

void PlayAlphaFade(World& world, const AlphaFade& fade) {
  std::vector<platform::TrackPlayer::Key> track;
  for (const auto& [time, alpha] : fade.keys)
    track.push_back({.time = time, .kind = fade.kind, .v = {alpha, 0.0, 0.0}});
  platform::TrackPlayer& tracks = world.platform().tracks();
  if (tracks.Play(fade.object, platform::TrackTarget::Of(platform::Num::alp), std::move(track),
                  false, fade.end))
    return;
  // When Play returns false the end runs here, before this function returns.
  if (fade.end) fade.end();
}

}  // namespace game
