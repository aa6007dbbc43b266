#pragma once
// The place an object lies in: the nearest zone, room, mini-game, scene or
// composite item above it in the object tree.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SceneGraph;
}

namespace game::toolkit {

// Whether the name begins with one of the five place prefixes.
bool IsPlaceName(std::string_view name);

// The nearest ancestor of `obj` (not `obj` itself) that is a place; nothing
// for a missing object or one with no place above it.
std::optional<std::string> ObjGetOwnerZzRmMgHo(const platform::SceneGraph& scene,
                                               const std::string& obj);

}  // namespace game::toolkit
