/*
 * Fills in the steps in which the hint button differs from the shared recharge look. state_ is
 * true while the ready look is shown and gates the glow; ChangeToReload clears it, and
 * StaticStateReset, run by ChangeToStatic, sets it again.
 */
#include "game/interface/int_button_hint_impl/button_hint_look.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

void ButtonHintLook::StaticStateReset() {
  state_ = true;
  reload_end_sfx_ = false;
}

void ButtonHintLook::ChangeToReload(bool is_begin) {
  // Cleared before anything else, so a pointer entering from here on lights no glow.
  state_ = false;
  ShowGroups(false);
  ReloadAnim(is_begin);
  if (is_begin) {
    PlaySfx("audio/aud_hint_close");
    return;
  }
  // Until the next step tells the phase.
  SetShown(Obj("anm", "reload_end"), true);
  SetFrame(Obj("anm", "reload_end"), 0);
}

// The recharge ends through the steps alone.
void ButtonHintLook::StepBegins() {
  platform::Platform& platform = world().platform();
  if (platform.scene().Exists(Obj("tmr", "reload")))
    platform.timers().SetCallback(Obj("tmr", "reload"), {});
}

void ButtonHintLook::RechargeFramesOver() {
  SetFrame(Obj("anm", "reload"), 0);
  SetFrame(Obj("anm", "reload_fx"), 0);
}

void ButtonHintLook::EndPhaseStep() {
  // This runs at every step of the end phase, so the flag limits the sound to one per recharge;
  // StaticStateReset rearms it.
  if (!reload_end_sfx_) {
    reload_end_sfx_ = true;
    PlaySfx("audio/aud_hint_open");
  }
  // While the discharge still plays, the recharge animations stay hidden; DischargeEnded shows
  // them.
  if (is_reloaded_) return;
  SetShown(Obj("anm", "reload"), true);
  SetShown(Obj("anm", "reload_fx"), true);
}

void ButtonHintLook::DischargeEnded() {
  SetShown(Obj("anm", "reload_end"), false);
  SetFrame(Obj("anm", "reload_end"), 0);
  for (const std::string& anim : {Obj("anm", "reload"), Obj("anm", "reload_fx")}) {
    SetShown(anim, true);
    SetFrame(anim, 0);
  }
  SetShown(Obj("spr", "back"), true);
  SetActiveShown(Obj("anm", "static_tree"), false);
}

// When this is false, hover leaves both cursor and glow alone.
bool ButtonHintLook::HoverReacts() const { return world().hubs().cmn.IsPC(); }

}  // namespace game
