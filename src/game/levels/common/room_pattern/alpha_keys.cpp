#include "game/levels/common/room_pattern/alpha_keys.h"

#include "game/shared/world.h"

namespace game {

void PlayAlphaKeys(World& world, const std::string& object, const AlphaKeys& keys, StepFn end) {
  std::vector<platform::TrackPlayer::Key> track;
  for (const auto& [time, alpha] : keys)
    track.push_back({.time = time, .kind = 0, .v = {alpha, 0.0, 0.0}});
  platform::TrackPlayer& tracks = world.platform().tracks();
  if (tracks.Play(object, platform::TrackTarget::Of(platform::Num::alp), std::move(track), false,
                  end))
    return;
  if (end) end();
}

}  // namespace game
