#pragma once
// Keyframed alpha animations that steps add to their use animation: keys of
// {seconds, alpha}, all with one interpolation kind (0, linear, unless the
// fade names another). An object the scene data lacks ends at once (with
// the track player's trace), so a chain goes on.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/step_fn.h"

namespace game {

class World;

using AlphaKeys = std::vector<std::pair<double, double>>;

void PlayAlphaKeys(World& world, const std::string& object, const AlphaKeys& keys, StepFn end = {});

// A fade on another curve of the platform's keyframe animation.
struct AlphaFade {
  std::string object;
  AlphaKeys keys;
  int kind = 0;
  StepFn end{};
};

void PlayAlphaFade(World& world, const AlphaFade& fade);

}  // namespace game
