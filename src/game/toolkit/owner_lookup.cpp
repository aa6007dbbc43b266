/*
 * Climbs the parent chain until a name with a place prefix turns up; the names alone decide, not
 * the object kinds.
 */
#include "game/toolkit/owner_lookup.h"

#include <array>

#include "platform/scene_graph.h"

namespace game::toolkit {

bool IsPlaceName(std::string_view name) {
  // The underscore is part of each prefix, and of the "inv_" names only "inv_complex_" ones count.
  static constexpr std::array<std::string_view, 5> kPrefixes = {"zz_", "rm_", "mg_", "ho_",
                                                                "inv_complex_"};
  for (std::string_view prefix : kPrefixes)
    if (name.starts_with(prefix)) return true;
  return false;
}

std::optional<std::string> ObjGetOwnerZzRmMgHo(const platform::SceneGraph& scene,
                                               const std::string& obj) {
  if (!scene.Exists(obj)) return std::nullopt;
  std::string at = scene.ParentName(obj);
  // An empty parent name marks the top of the tree and ends the climb.
  while (!at.empty()) {
    if (IsPlaceName(at)) return at;
    at = scene.ParentName(at);
  }
  return std::nullopt;
}

}  // namespace game::toolkit
