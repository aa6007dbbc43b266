#pragma once
// Scene changes of the map that leave out an object its layout lacks. A
// screen's missing object gets the scene's trace; the shared objects that
// every screen passes over stay quiet.
#include <initializer_list>
#include <string_view>

#include "platform/scene_graph.h"

namespace game::map_scene {

// The scene as one screen's changes see it.
struct MapScene {
  platform::SceneGraph& scene;
  bool traced = false;  // a screen's own objects
};

// Present, or traced as missing where the screen should have it.
inline bool Exists(const MapScene& at, std::string_view name) {
  if (at.scene.Exists(name)) return true;
  if (at.traced) at.scene.Trace("map", name);
  return false;
}

inline void Set(const MapScene& at, std::string_view name, platform::Num n, double v) {
  if (Exists(at, name)) at.scene.SetNum(name, n, v);
}

inline void SetAll(const MapScene& at, std::string_view name,
                   std::initializer_list<platform::Num> nums, bool on) {
  if (!Exists(at, name)) return;
  for (platform::Num n : nums) at.scene.SetNum(name, n, on ? 1.0 : 0.0);
}

// Shown (visible, active) with or without input.
inline void Show(const MapScene& at, std::string_view name, bool on) {
  SetAll(at, name, {platform::Num::visible, platform::Num::active, platform::Num::input}, on);
}

}  // namespace game::map_scene
