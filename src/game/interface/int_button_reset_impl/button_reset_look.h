#pragma once
// The look of the reset button inside the info panel: the focus sprite and,
// unless the performance mode is on, the focus animation on hover.
#include <string_view>

#include "game/interface/hud_looks/placed_look.h"

namespace game {

class ButtonResetLook : public PlacedLook {
 public:
  static constexpr std::string_view kName = "int_button_reset_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_reset_impl";
  static constexpr std::string_view kButton = "obj_int_button_reset_impl";
  static constexpr std::string_view kFocus = "spr_int_button_reset_focus";
  static constexpr std::string_view kFocusAnim = "anm_int_button_reset_focus";

  ButtonResetLook() : PlacedLook({"int_button_reset", kPath, 0, 0}) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kFocus, kFocusAnim})};
  }

 protected:
  void Bind() override;

 private:
  void Hover(double to);
};

}  // namespace game
