/*
 * Puts a new group between an animation object and each of its "spr_" children, handing the
 * child's tag to the group.
 */
#include "game/toolkit/retag.h"

#include <string_view>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

constexpr std::string_view kPart = "spr_";

// The last part of a resource path, after its last "/".
std::string TagOf(const platform::Value& res) {
  const std::string path = res.is_string() ? res.get<std::string>() : std::string();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ReTag(World& world, const std::string& anim, std::optional<std::string> prefix) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(anim)) {
    world.hubs().ld.LogTrace({"Error: in ld.Anim.ReTag, object not exist", anim});
    return;
  }
  scene.SetNum(anim, platform::Num::input, 1);
  const std::string head = prefix.value_or("obj_");
  for (const std::string& child : scene.ChildNames(anim)) {
    if (!child.starts_with(kPart)) continue;
    // With the default prefix, "spr_hand" gets the group "obj_hand".
    const std::string group = head + child.substr(kPart.size());
    // A part whose group can't be created is skipped and keeps its tag and position.
    if (!scene.Create(platform::ObjectKind::Obj, group, anim)) continue;
    scene.Attach(child, group);
    scene.SetParams(
        group, {{"anim_tag", TagOf(scene.GetParam(child, "res"))}, {"pos_x", 0}, {"pos_y", 0}});
    // The tag was copied to the group just before; clearing it here leaves the group as its one
    // bearer.
    scene.SetParams(child, {{"anim_tag", ""}, {"pos_x", 0}, {"pos_y", 0}});
  }
}

}  // namespace game::toolkit
