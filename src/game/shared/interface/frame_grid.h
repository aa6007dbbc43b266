#pragma once
// Nine-slice frames sized at run time: the layout of a frame's 16 vertices,
// its input rectangle and its nine anchors, and the frame size for a text
// under a look's sizing constants. Pure layout: no state.
#include <optional>
#include <string>

#include "game/shared/hubs/interface_widgets.h"
#include "platform/scene_graph.h"

namespace game {

class World;

// Lays out "grd_" + name and its "pnt_" + name anchors.
void FrameGridSet(platform::SceneGraph& scene, const std::string& name, const GridParams& params);

// The look's constants by key, each absent when the look does not declare it.
struct GridConstants {
  std::optional<double> fixed, border, min, max;
};
// One axis of a frame sized to a text.
double GridExtent(double text, const GridConstants& constants);

// Publishes FrameGridSet and GetParamsForGrid on the facade.
void PublishFrameGrids(World& world);

}  // namespace game
