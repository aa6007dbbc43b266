#pragma once
// What the expedition's replay keeps shut in a room: a gate into a puzzle
// or scene it does not replay.
#include <string>
#include <vector>

namespace platform {
class SceneGraph;
}

namespace game {

enum class GateShut {
  Closed,  // hidden and deaf to clicks
  Inert,   // shown as progress left it, deaf to clicks
  Gone,    // deleted (shown opened without its animation)
};

struct ExpeditionGate {
  std::string object;
  GateShut shut = GateShut::Closed;
};

// A gate missing from the scene (taken by a use already) is skipped.
void ShutGates(platform::SceneGraph& scene, const std::vector<ExpeditionGate>& gates);

}  // namespace game
