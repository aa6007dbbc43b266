#include "game/levels/levelext/ho_hodeathfunnel/funnel_eye.h"

#include <algorithm>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

platform::Vec2 FunnelEye::Clamped(platform::Vec2 pointer) {
  return {std::clamp(pointer.x, kMinX, kMaxX), std::clamp(pointer.y, kMinY, kMaxY)};
}

void FunnelEye::Start() {
  World& world = scene_.world();
  if (!world.platform().scene().Exists(kPupil)) return;
  world.hubs().cmn.DelayFunc(kStep, [this] { Tick(); }, {.timer = std::string(kTimer)});
}

void FunnelEye::Stop() {
  platform::SceneGraph& scene = scene_.world().platform().scene();
  if (scene.Exists(kTimer)) scene.Delete(kTimer);
}

void FunnelEye::Tick() {
  World& world = scene_.world();
  if (!world.platform().scene().Exists(kPupil)) return;
  const platform::Vec2 to = Clamped(world.platform().input().Pointer());
  world.hubs().ld.Anim.Set(kPupil, platform::Value{{"pos_x", to.x}, {"pos_y", to.y}},
                           platform::Value(kFollow), {});
  Start();
}

}  // namespace game::levelext
