#pragma once
// Re-tagging a baked animation: each "spr_" part moves into a group of its
// own that carries the part's animation tag, so the animation drives the
// groups and the parts can be moved inside them.
#include <optional>
#include <string>

namespace game {
class World;
}

namespace game::toolkit {

// (baked animation object, group prefix default "obj_")
void ReTag(World& world, const std::string& anim, std::optional<std::string> prefix);

}  // namespace game::toolkit
