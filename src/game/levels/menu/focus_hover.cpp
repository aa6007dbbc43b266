/*
 * Answers the pointer entering and leaving a menu button with a cursor, a fade of the focus sprite
 * and, on entry, a sound. Both directions share FadeFocus, which starts from the sprite's present
 * alpha.
 */
#include "game/levels/menu/focus_hover.h"

#include "game/levels/common/cursor_ids.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

void FadeFocus(World& world, const std::string& focus, double target) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(focus)) return;
  const double alpha = scene.GetNum(focus, platform::Num::alp);
  // The time shrinks with the distance left, so the speed stays the same: from 0.4 to 1.0 it is
  // 0.3 * 0.6 = 0.18.
  const double time = kHoverTime * (target > alpha ? target - alpha : alpha - target);
  world.hubs().ld.Anim.Set(focus, platform::Value{{"alp", target}}, platform::Value(time),
                           std::nullopt, std::nullopt, {});
}

}  // namespace

void ShowCursor(World& world, const char* name) {
  world.platform().cursors().Set(CursorIdOf(world.hubs().cmn, name));
}

void ClickSound(World& world) { world.hubs().common_impl.PlayAudio("sfx", kMenuClickSound, {}); }

void FocusEnter(World& world, const std::string& focus) {
  ShowCursor(world, "CURSOR_HAND");
  // FadeFocus makes this check itself; here it also keeps the sound from playing.
  if (!world.platform().scene().Exists(focus)) return;
  FadeFocus(world, focus, 1.0);
  world.hubs().common_impl.PlayAudio("sfx", kGuidanceSound, {});
}

void FocusLeave(World& world, const std::string& focus) {
  ShowCursor(world, "CURSOR_DEFAULT");
  FadeFocus(world, focus, 0.0);
}

}  // namespace game
