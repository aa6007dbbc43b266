#pragma once
// Setting parts of the panel that its scene data may leave out: a missing
// object is passed over without a trace, so a console without its panel
// data (the framework's own tests) stays quiet.
#ifdef HOG_CHEATS

#include <string_view>

#include "platform/scene_graph.h"

namespace game {

inline void SetNumIf(platform::SceneGraph& scene, std::string_view object, platform::Num n,
                     double v) {
  if (scene.Exists(object)) scene.SetNum(object, n, v);
}

inline void SetHandlerIf(platform::SceneGraph& scene, std::string_view object,
                         platform::InputEvent e, platform::Handler handler) {
  if (scene.Exists(object)) scene.SetHandler(object, e, std::move(handler));
}

}  // namespace game

#endif  // HOG_CHEATS
