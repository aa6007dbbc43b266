#pragma once
// The check of a scene data tree before anything of it is made (the format
// is in scene_loader.h). The first fault wins and names its object.
#include <optional>
#include <string>
#include <string_view>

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

// The checks of one object's fields, shared with the reader that checks as it
// reads: the problem, without the object's name, or none.
std::optional<std::string> SceneParamFault(std::string_view key, const Value& v, int max_depth);
std::optional<std::string> SceneAnimFault(const Value& anim);
std::optional<std::string> SceneVideoFault(const Value& video);
std::optional<std::string> SceneMaskFault(const Value& mask);
std::optional<std::string> SceneUserDataFault(const Value& user_data, int max_depth);
std::optional<std::string> SceneHandlersFault(const Value& handlers, int max_depth);

// Whole numbers in the range of int; anything else (fractions, texts) is none.
std::optional<long long> SceneInt(const Value& v);

}  // namespace platform
