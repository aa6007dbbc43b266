#pragma once
// The hint button `int_button_hint`: recharges after each hint the rules
// layer shows; its click tells the rules layer whether it was charged.
#include <string_view>

#include "game/shared/interface/widgets/int_button_hint/recharge_button.h"

namespace game {

class ButtonHintWidget : public RechargeButton {
 public:
  static constexpr std::string_view kName = "int_button_hint";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_hint";
  static constexpr int kHotKey = 72;  // 'H'

  ButtonHintWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

 protected:
  double CustomValue() const override;
  double ConfiguredTime(std::string_view mode_name) const override;
  // Only a recharging button is made ready.
  bool HotKeyActs() const override { return Charging(); }
};

}  // namespace game
