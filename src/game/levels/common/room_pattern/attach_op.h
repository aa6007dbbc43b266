#pragma once
// The end-state operation that hangs objects under another one in order
// (cut thorns that carry what lay on them).
#include "game/levels/common/room_pattern/end_state.h"
#include "platform/scene_graph.h"

namespace game {

// A missing parent leaves everything where it is, with a trace line; an
// object already gone is skipped.
void ApplyAttach(platform::SceneGraph& scene, const EndOp& op);

}  // namespace game
