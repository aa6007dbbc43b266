/*
 * Turns the pupil by a timer that each turn sets again, so cancelling that one timer ends the
 * loop.
 */
#include "game/levels/levelext/ho_hodeathfunnel/funnel_eye.h"

#include <algorithm>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

// Each axis is held on its own: a pointer at (400, 100) gives (322, 198).
platform::Vec2 FunnelEye::Clamped(platform::Vec2 pointer) {
  return {std::clamp(pointer.x, kMinX, kMaxX), std::clamp(pointer.y, kMinY, kMaxY)};
}

void FunnelEye::Start() {
  // Turn also comes through here, so deleting the pupil ends the loop.
  if (!scene_.world().platform().scene().Exists(kPupil)) return;
  scene_.Delay(kTimer, kPeriod, [this] { Turn(); });
}

void FunnelEye::Stop() { scene_.Cancel(kTimer); }

void FunnelEye::Turn() {
  World& world = scene_.world();
  platform::Platform& p = world.platform();
  if (!p.scene().Exists(kPupil)) return;
  // The field is shifted on wide screens; the box is in the field.
  const platform::Vec2 pointer =
      p.input().PointerIn(platform::roots::kLevel).value_or(p.input().Pointer());
  const platform::Vec2 to = Clamped(pointer);
  // The move takes 0.25 of the 0.5 period, so it ends before the next turn.
  scene_.Act().Tween(kPupil, platform::Value{{"pos_x", to.x}, {"pos_y", to.y}}, kTurn);
  Start();
}

}  // namespace game::levelext
