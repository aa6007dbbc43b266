#pragma once
// The skip button `int_button_skip` of mini-games: recharges after each skip;
// its click tells the rules layer whether it was charged.
#include <string_view>

#include "game/shared/interface/widgets/int_button_hint/recharge_button.h"

namespace game {

class ButtonSkipWidget : public RechargeButton {
 public:
  static constexpr std::string_view kName = "int_button_skip";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_skip";
  static constexpr int kHotKey = 83;  // 'S'

  ButtonSkipWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

 protected:
  double CustomValue() const override;
  double ConfiguredTime(std::string_view mode_name) const override;
  bool HotKeyActs() const override { return true; }
  // The analytics report of the mini-game's end reads and clears it.
  void ClickEffects() override;
};

}  // namespace game
