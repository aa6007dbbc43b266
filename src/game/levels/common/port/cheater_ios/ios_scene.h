/*
 * Wraps scene writes so that panel code can name an object without testing for it first. Show,
 * Colour and FontColour all go through Set, which makes the existence check for each number; Text
 * and OnDown check for themselves. The functions are inline because several .cpp files include
 * this header.
 */
#pragma once
// Small scene helpers of the phone panel: its scene data may lack an object
// (the framework's own tests load no panel), which is passed over quietly.
#ifdef HOG_CHEATS

#include <functional>
#include <string>
#include <string_view>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::ios_scene {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

inline void Set(World& world, std::string_view object, platform::Num n, double v) {
  platform::SceneGraph& scene = world.platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, n, v);
}

// Switches four numbers together, so a hidden object is also transparent and takes no input.
inline void Show(World& world, std::string_view object, bool on) {
  for (platform::Num n :
       {platform::Num::alp, platform::Num::input, platform::Num::active, platform::Num::visible})
    Set(world, object, n, on ? 1.0 : 0.0);
}

inline void Colour(World& world, std::string_view object, Rgb c) {
  Set(world, object, platform::Num::color_r, c.r);
  Set(world, object, platform::Num::color_g, c.g);
  Set(world, object, platform::Num::color_b, c.b);
}

inline void FontColour(World& world, std::string_view object, Rgb c) {
  Set(world, object, platform::Num::font_color_r, c.r);
  Set(world, object, platform::Num::font_color_g, c.g);
  Set(world, object, platform::Num::font_color_b, c.b);
}

inline void Text(World& world, std::string_view object, const std::string& text) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, platform::Num::raw_text, 1.0);
  scene.SetParam(object, "text", text);
}

inline std::string TextOf(World& world, std::string_view object) {
  const platform::Value v = world.platform().scene().GetParam(object, "text");
  // A parameter that is not a string reads as empty text.
  return v.is_string() ? v.get<std::string>() : std::string();
}

inline void OnDown(World& world, std::string_view object, std::function<void()> fn) {
  platform::Platform& p = world.platform();
  if (!p.scene().Exists(object)) return;
  // The handler is tied to the lifetime current at this call, not at the tap, and the event's
  // value is dropped.
  p.scene().SetHandler(object, platform::InputEvent::MouseDown,
                       platform::Handler{p.lifetime().Current(),
                                         [fn = std::move(fn)](const platform::Value&) { fn(); }});
}

}  // namespace game::ios_scene

#endif  // HOG_CHEATS
