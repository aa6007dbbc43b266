#pragma once
// The check of a scene data tree before anything of it is made (the format
// is in scene_loader.h). The first fault wins and names its object.
#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

class SceneGraph;

struct SceneTreeLimits {
  int max_depth = 64;
  std::size_t max_objects = 10000;
};

// The fault as "object 'x': problem", or none. With a scene, a name that the
// scene holds already is a fault too, met in the same order as the others.
std::optional<std::string> CheckSceneTree(const Value& tree, const SceneTreeLimits& limits,
                                          const SceneGraph* scene);

// Whole numbers in the range of int; anything else (fractions, texts) is none.
std::optional<long long> SceneInt(const Value& v);

}  // namespace platform
