#pragma once
// A short video played in place, in a zone or the room view, without the
// video dialog: under the lock, its sound alongside; the end releases the
// lock, sets and fires see_{x}, puts the video away and runs the follow-up.
#include <optional>
#include <string>

#include "game/levels/common/room_pattern/step_fn.h"

namespace game {

class World;

struct SceneVideoSpec {
  std::string event;
  std::string video;
  std::optional<std::string> sound{};  // a path, on "sfx"
  std::optional<std::string> music{};
  StepFn then{};
};

void PlaySceneVideo(World& world, const SceneVideoSpec& spec);

}  // namespace game
