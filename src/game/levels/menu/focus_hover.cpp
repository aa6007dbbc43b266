#include "game/levels/menu/focus_hover.h"

#include "game/levels/common/content/menu_actions.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

void HoverFade(World& world, const std::string& object, const HoverTarget& to) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  const double alpha = scene.GetNum(object, platform::Num::alp);
  const double time = kHoverTime * (to.alpha > alpha ? to.alpha - alpha : alpha - to.alpha);
  MenuActions(world).TweenAlpha(object, {.to = to.alpha, .seconds = time, .kind = to.kind});
}

void ShowCursor(World& world, const char* name) {
  world.platform().cursors().Set(MenuActions(world).CursorId(name));
}

void ClickSound(World& world) { MenuActions(world).Sound(kMenuClickSound); }

void FocusEnter(World& world, const std::string& focus) {
  ShowCursor(world, "CURSOR_HAND");
  if (!world.platform().scene().Exists(focus)) return;
  HoverFade(world, focus, {.alpha = 1.0});
  MenuActions(world).Sound(kGuidanceSound);
}

void FocusLeave(World& world, const std::string& focus) {
  ShowCursor(world, "CURSOR_DEFAULT");
  HoverFade(world, focus, {.alpha = 0.0});
}

}  // namespace game
