/*
 * Shuts each listed gate by its own mode: Closed clears both active and input, Inert clears input
 * alone so the gate keeps its active state, and Gone removes the object from the scene.
 */
#include "game/levels/common/room_pattern/expedition_gates.h"

#include "platform/scene_graph.h"

namespace game {

void ShutGates(platform::SceneGraph& scene, const std::vector<ExpeditionGate>& gates) {
  using platform::Num;
  for (const ExpeditionGate& gate : gates) {
    if (!scene.Exists(gate.object)) continue;
    switch (gate.shut) {
      case GateShut::Closed:
        scene.SetNum(gate.object, Num::active, 0.0);
        scene.SetNum(gate.object, Num::input, 0.0);
        break;
      case GateShut::Inert:
        scene.SetNum(gate.object, Num::input, 0.0);
        break;
      case GateShut::Gone:
        scene.Delete(gate.object);
        break;
    }
  }
}

}  // namespace game
