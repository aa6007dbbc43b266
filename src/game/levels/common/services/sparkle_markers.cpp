/*
 * Finds the marker objects below a room's parents on first use, remembers their names under a key,
 * and switches them by swapping their resource.
 */
#include "game/levels/common/services/sparkle_markers.h"

#include "game/shared/world.h"

namespace game {

// Walks depth first and also goes below a match, so nested markers are found; the parent itself is
// not tested.
void SparkleMarkers::Collect(const std::string& parent, std::vector<std::string>& out) const {
  for (const std::string& child : world_.platform().scene().ChildNames(parent)) {
    if (child.starts_with("gfx_")) out.push_back(child);
    Collect(child, out);
  }
}

void SparkleMarkers::TurnChildGfx(const std::vector<std::string>& mas_parent,
                                  const std::string& rm_name, bool state) {
  auto it = cache_.find(rm_name);
  // An empty result is stored too, so a room without markers is not searched again.
  if (it == cache_.end()) {
    std::vector<std::string> found;
    for (const std::string& parent : mas_parent) Collect(parent, found);
    it = cache_.emplace(rm_name, std::move(found)).first;
  }
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string res(state ? kOn : kOff);
  for (const std::string& name : it->second) scene.SetParam(name, "res", res);
}

}  // namespace game
