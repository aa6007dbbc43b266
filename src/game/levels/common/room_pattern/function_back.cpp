#include "game/levels/common/room_pattern/function_back.h"

#include <string>
#include <utility>

#include "game/shared/world.h"

namespace game {

StepFn PutFunctionBack(World& world, const Step& step, StepFn next) {
  return [&world, anim = step.name, back = step.back, next = std::move(next)] {
    platform::Platform& p = world.platform();
    // Deleted meanwhile (a use that opened the niche): nothing to put back.
    if (p.scene().Exists(anim)) {
      p.scene().SetParam(anim, "anim_tag", back);
      p.anims().Stop(anim);
      p.anims().SetFrame(anim, 0);
    }
    if (next) next();
  };
}

}  // namespace game
