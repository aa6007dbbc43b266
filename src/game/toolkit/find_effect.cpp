/*
 * Takes a particle system from a pool, restarts it, moves it over the found object and masks it by
 * that object. The pool is made on first use and gains one template for each resource name it
 * meets.
 */
#include "game/toolkit/find_effect.h"

#include "game/toolkit/pools.h"
#include "game/shared/world.h"

namespace game::toolkit {

using platform::Num;
using platform::Value;

void FindEffect::FxFind(const std::string& obj, const Value& params) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(obj)) {
    world_.hubs().ld.LogTrace({"Error: in ld.Anim.FxFind, object not exist", obj});
    return;
  }
  if (!pool_) pool_ = pools_.New(std::string(kPool));
  if (!pool_) return;
  const Value res = params.is_object() ? params.value("res", Value()) : Value();
  const std::string preset = res.is_string() ? res.get<std::string>() : std::string(kDefaultRes);
  // The insert succeeds only the first time a name is seen, so each template is registered once,
  // keyed by its resource.
  if (presets_.insert(preset).second)
    pool_->obj_new(
        preset, "partsys",
        {.owner = std::string(kTopLayer), .set = {{"res", preset}, {"input", 0}, {"pos_z", 10}}});
  const auto fx = pool_->obj_get(preset, kReturnTime);
  if (!fx) return;
  p.particles().Restart(*fx);
  // The system is owned by the top layer, so the object's place is asked for in that layer's frame
  // before its draw offset is added.
  const auto at = scene.PlacementIn(obj, kTopLayer);
  scene.SetParams(*fx, {{"pos_x", (at ? at->x : 0.0) + scene.GetNum(obj, Num::drawoff_x)},
                        {"pos_y", (at ? at->y : 0.0) + scene.GetNum(obj, Num::drawoff_y)}});
  p.particles().SetMask(*fx, obj);
}

}  // namespace game::toolkit
