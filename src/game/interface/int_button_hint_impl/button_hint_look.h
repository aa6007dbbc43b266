#pragma once
// The look of the hint button: the open sound once as the last 3 s begin,
// hover only on desktops and no glow while recharging.
#include <string_view>

#include "game/interface/int_button_hint_impl/recharge_look.h"

namespace game {

class ButtonHintLook : public RechargeLook {
 public:
  static constexpr std::string_view kName = "int_button_hint_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_hint_impl";

  ButtonHintLook() : RechargeLook({"int_button_hint", kPath, "hint"}) {}

  void ChangeToReload(bool is_begin) override;
  bool ReadyLookShown() const { return state_; }

 protected:
  double StepStartOffset(bool) override { return RELOAD_TIME_START; }
  void StepBegins() override;
  void RechargeFramesOver() override;
  void EndPhaseStep() override;
  bool StepSetsVisibility(double, double) const override { return true; }
  void StaticStateReset() override;
  void DischargeEnded() override;
  bool HoverReacts() const override;
  bool GlowOnEnter() const override { return state_; }

 private:
  bool state_ = true;
  bool reload_end_sfx_ = false;
};

}  // namespace game
