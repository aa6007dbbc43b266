#pragma once
// Small helpers of `common` that content uses to pick values and copy
// object parameters.
#include <optional>
#include <string_view>

#include "platform/scene_graph.h"
#include "platform/value.h"

namespace game {

// value1 when the condition is present (not null) and not false, else value2.
platform::Value ConditionChoose(const platform::Value& condition, const platform::Value& value1,
                                const platform::Value& value2);
// All parameters of a scene object without its name, to set on another
// object; none when the object does not exist.
std::optional<platform::Value> GetObjParamsForSet(const platform::SceneGraph& scene,
                                                  std::string_view object);

}  // namespace game
