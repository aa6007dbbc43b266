#include "game/toolkit/tagged_delete.h"

#include "game/shared/world.h"

namespace game::toolkit {

void TagedObjDel(World& world, const std::string& obj) {
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Object* o = scene.Find(obj);
  if (!o) return;
  const std::string tag = o->Get(platform::Str::anim_tag);
  if (tag.empty()) return;
  const std::string parent = scene.ParentName(obj);
  const std::string holder = "taged_" + obj;
  // The placeholder goes first so the tag is never without an object.
  if (!scene.Create(platform::ObjectKind::Obj, holder, parent)) return;
  scene.SetParam(holder, "anim_tag", tag);
  scene.Delete(obj);
}

}  // namespace game::toolkit
