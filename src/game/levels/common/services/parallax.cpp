/*
 * Eases a shared offset toward the cursor, places each layer from that offset and its own factors,
 * and hands the offset back for the caller to pass in next time.
 */
#include "game/levels/common/services/parallax.h"

#include "game/shared/world.h"

namespace game {

using platform::DeviceInfo;
using platform::Num;

ParallaxOffset Parallax::AnimForCur(const std::vector<ParallaxLayer>& layers, double x, double y,
                                    double x_rel_y) {
  platform::Platform& p = world_.platform();
  const double app_w = p.device().AppSize().w;
  // 0 in the wide layout, 1 in the narrow one.
  const double wide =
      (DeviceInfo::kWideWidth - app_w) / (DeviceInfo::kWideWidth - DeviceInfo::kFieldWidth);
  // In the game field, which the wide layout shifts on screen.
  const platform::Vec2 cursor =
      p.input().PointerIn(platform::roots::kLevel).value_or(p.input().Pointer());
  // With x at 0 and the cursor's share at 0.32, one call gives 0.02 and the next 0.02 + 0.30 / 16
  // = 0.03875, so the step shrinks as the gap closes.
  x += ((cursor.x - DeviceInfo::kFieldWidth / 2.0) / app_w - x) * kSmoothing;
  y += ((cursor.y - DeviceInfo::kLayoutHeight / 2.0) / DeviceInfo::kLayoutHeight - y) * kSmoothing;
  platform::SceneGraph& scene = p.scene();
  for (const ParallaxLayer& layer : layers) {
    scene.SetNum(layer.object, Num::pos_x,
                 layer.x_start + wide * layer.wide_factor + x * layer.k * x_rel_y);
    scene.SetNum(layer.object, Num::pos_y, layer.y_start + y * layer.k);
  }
  return {x, y};
}

}  // namespace game
