#pragma once
// Scene changes of the map that leave out an object its layout lacks: the
// screens of chapters not built yet have none, so a missing object is quiet.
#include <initializer_list>
#include <string_view>

#include "platform/scene_graph.h"

namespace game::map_scene {

inline void Set(platform::SceneGraph& scene, std::string_view name, platform::Num n, double v) {
  if (scene.Exists(name)) scene.SetNum(name, n, v);
}

inline void SetAll(platform::SceneGraph& scene, std::string_view name,
                   std::initializer_list<platform::Num> nums, bool on) {
  if (!scene.Exists(name)) return;
  for (platform::Num n : nums) scene.SetNum(name, n, on ? 1.0 : 0.0);
}

// Shown (visible, active) with or without input.
inline void Show(platform::SceneGraph& scene, std::string_view name, bool on) {
  SetAll(scene, name, {platform::Num::visible, platform::Num::active, platform::Num::input}, on);
}

}  // namespace game::map_scene
