/*
 * Chooses between two values by a loose truth test and copies a scene object's parameters for
 * reuse.
 */
#include "game/shared/common/common_helpers.h"

namespace game {

platform::Value ConditionChoose(const platform::Value& condition, const platform::Value& value1,
                                const platform::Value& value2) {
  // Only null and false fail: 0, an empty string and an empty object all choose value1.
  const bool holds = !condition.is_null() && !(condition.is_boolean() && !condition.get<bool>());
  return holds ? value1 : value2;
}

std::optional<platform::Value> GetObjParamsForSet(const platform::SceneGraph& scene,
                                                  std::string_view object) {
  if (!scene.Exists(object)) return std::nullopt;
  platform::Value params = scene.GetParams(object);
  // Erasing by key needs an object, so parameters of another kind also give none.
  if (!params.is_object()) return std::nullopt;
  params.erase("name");
  return params;
}

}  // namespace game
