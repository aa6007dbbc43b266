#include "game/interface/int_button_skip_impl/button_skip_look.h"

namespace game {

namespace {
constexpr double kStartBehindDischarge = 3.5;
}  // namespace

void ButtonSkipLook::ChangeToReload(bool is_begin) {
  ShowGroups(false);
  ReloadAnim(is_begin);
  if (is_begin && is_reloaded_) return;
  for (const std::string& anim : {Obj("anm", "reload_start"), Obj("anm", "reload_end")}) {
    SetShown(anim, false);
    SetFrame(anim, 0);
  }
}

// A recharge from the beginning waits for the discharge when one plays.
double ButtonSkipLook::StepStartOffset(bool is_first) {
  if (is_first) reload_time_start_ = is_reloaded_ ? kStartBehindDischarge : 0.0;
  return reload_time_start_;
}

void ButtonSkipLook::DischargeBegins() {
  SetShown(Obj("anm", "reload_end"), false);
  SetFrame(Obj("anm", "reload_end"), 0);
}

}  // namespace game
