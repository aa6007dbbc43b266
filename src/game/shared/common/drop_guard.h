#pragma once
// The guarded drop test for an inventory item released over the scene: no
// item applies while a zoom zone animates or a note is open, nor to a place
// on the wrong side of the open zones.
#include <optional>
#include <string>

#include "platform/scene_graph.h"

namespace game {

// What the test reads of the world at the moment of the drop.
struct DropState {
  bool zone_animating = false;
  bool note_open = false;
  bool zone_open = false;
  // The composite-item window is on screen.
  bool composite_open = false;
};

// `check_inzz`: true when the target lies inside a zoom zone, false when it
// lies in the room itself, absent for no test of the zones.
bool ApplyObj(const platform::SceneGraph& scene, const DropState& state, const std::string& objname,
              const std::string& toobjname, std::optional<bool> check_inzz,
              const std::optional<std::string>& parentobjname);

}  // namespace game
