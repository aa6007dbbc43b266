#pragma once
// The plain black sprite the transition looks stand in with when the scene
// data has none: black, of the given local rectangle.
#include <string_view>

#include "platform/geometry.h"
#include "platform/scene_graph.h"

namespace game {

bool CreatePlainBlackScreen(platform::SceneGraph& scene, std::string_view name, std::string_view parent,
                            const platform::Rect& local);

}  // namespace game
