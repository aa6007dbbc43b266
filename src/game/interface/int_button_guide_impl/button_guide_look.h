#pragma once
// The look of the strategy-guide button: its hover glow and its place at
// the right end of the HUD, 171 further left when the wide-screen layout is
// off.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class ButtonGuideLook : public HudLook {
 public:
  static constexpr std::string_view kName = "int_button_guide_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_guide_impl";
  static constexpr std::string_view kButton = "obj_int_button_guide";
  static constexpr std::string_view kFocus = "spr_int_button_guide_focus";
  static constexpr double POSITION = 1160;
  static constexpr double kNarrowShift = 171;
  static constexpr double kHoverTime = 0.3;

  ButtonGuideLook() : HudLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kFocus})};
  }

  void Init() override;
  int Direction() const override { return 1; }
  double Position() const override { return POSITION; }
  bool WideScreenUpdate() override;

 private:
  void Hover(bool enter);
};

}  // namespace game
