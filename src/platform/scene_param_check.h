#pragma once
// The check of one parameter of scene data whose name is looked up already:
// a reader that sorts each parameter into its typed list asks for the name
// once, for both.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/value.h"

namespace platform {

// The problem, without the object's name, or none; `num` and `str` are what
// the name is among the typed parameters.
std::optional<std::string> SceneParamFaultOf(std::string_view key, std::optional<Num> num,
                                             std::optional<Str> str, const Value& v,
                                             int max_depth);

}  // namespace platform
