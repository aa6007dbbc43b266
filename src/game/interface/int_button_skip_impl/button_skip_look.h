#pragma once
// The look of the skip button: its start offset follows the discharge, and
// it reacts to hover on every platform.
#include <string_view>

#include "game/interface/int_button_hint_impl/recharge_look.h"

namespace game {

class ButtonSkipLook : public RechargeLook {
 public:
  static constexpr std::string_view kName = "int_button_skip_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_skip_impl";

  ButtonSkipLook() : RechargeLook({"int_button_skip", kPath, "skip"}) {}

  void ChangeToReload(bool is_begin) override;
  void HideEnded() override { is_reloaded_ = false; }

 protected:
  double StepStartOffset(bool is_first) override;
  bool StepSetsVisibility(double elapsed, double start_offset) const override {
    return elapsed >= start_offset;
  }
  void DischargeBegins() override;
  void DischargeStarted() override { PlaySfx("audio/aud_hint_close"); }

 private:
  double reload_time_start_ = RELOAD_TIME_START;
};

}  // namespace game
