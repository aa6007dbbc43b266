/*
 * Creates one sprite under a parent, places and sizes it through its number properties, and
 * blackens it by zeroing its colour channels.
 */
#include "game/levels/common/black_screen.h"

namespace game {

bool CreatePlainBlackScreen(platform::SceneGraph& scene, std::string_view name, std::string_view parent,
                            const platform::Rect& local) {
  using platform::Num;
  platform::Object* o = scene.Create(platform::ObjectKind::Spr, name, parent);
  // A failed creation sets no property; the caller only gets false.
  if (!o) return false;
  scene.SetNum(*o, Num::drawoff_x, local.x);
  scene.SetNum(*o, Num::drawoff_y, local.y);
  scene.SetNum(*o, Num::width, local.w);
  scene.SetNum(*o, Num::height, local.h);
  for (Num c : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(*o, c, 0.0);
  return true;
}

}  // namespace game
