/*
 * Fades a dialogue portrait in and out as a sprite whose name is worked out from the current room
 * on each call. Show picks the direction and may put the work off with a hub timer. The sprite
 * lives from a fade-in to the end of a fade-out, which deletes it.
 */
#include "game/toolkit/character_portrait.h"

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/neighbours.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

constexpr double kPortraitX = 61;
constexpr double kPortraitY = 714;

}  // namespace

// Named after the room on screen without its kind prefix.
std::string CharacterPortrait::SpriteName() {
  const std::string room = neighbours_.CurrentRoom();
  // Only the part up to the first underscore is cut: "rm_old_mill" gives
  // "spr_old_mill_dialog_portrait". A name without an underscore is used whole.
  const std::size_t cut = room.find('_');
  return "spr_" + (cut == std::string::npos ? room : room.substr(cut + 1)) + "_dialog_portrait";
}

void CharacterPortrait::FadeIn() {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(kRoot)) {
    LdTrace(world_, {"Error in ld.Dialog.CharacterPortrait: dialog root not exist"});
    return;
  }
  const std::string sprite = SpriteName();
  // A sprite still present from an earlier fade is used again instead of being created twice.
  if (!p.scene().Exists(sprite))
    p.scene().Create(platform::ObjectKind::Spr, sprite, platform::roots::kStorage);
  // Alpha is set to 0 before attaching, so the portrait is not seen at full strength before its
  // fade.
  p.scene().SetParams(
      sprite, {{"pos_x", kPortraitX}, {"pos_y", kPortraitY}, {"res", kImage}, {"alp", 0.0}});
  p.scene().Attach(sprite, kRoot);
  p.tracks().Play(sprite, platform::TrackTarget::Of(platform::Num::alp),
                  {{0.0, 0, {0.0}}, {kFade, 0, {1.0}}}, false);
}

void CharacterPortrait::FadeOut() {
  platform::Platform& p = world_.platform();
  const std::string sprite = SpriteName();
  if (!p.scene().Exists(sprite)) {
    LdTrace(world_, {"Error in ld.Dialog.CharacterPortrait: portrait sprite not exist"});
    return;
  }
  // The fade starts from full alpha, whatever the sprite shows at that moment.
  p.tracks().Play(sprite, platform::TrackTarget::Of(platform::Num::alp),
                  {{0.0, 0, {1.0}}, {kFade, 0, {0.0}}}, false,
                  [&scene = p.scene(), sprite] { scene.Delete(sprite); });
}

void CharacterPortrait::Show(bool on, bool delayed) {
  auto action = [this, on] { on ? FadeIn() : FadeOut(); };
  // With a delay, the sprite name and the existence checks are settled when the timer fires, not
  // when Show is called.
  if (delayed)
    world_.hubs().ld.StartTimer(kFade, action, {});
  else
    action();
}

}  // namespace game::toolkit
