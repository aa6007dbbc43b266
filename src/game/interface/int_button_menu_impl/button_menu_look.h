#pragma once
// The look of the menu button: the left ornament only on a wide screen, and
// the rules layer's focus hover.
#include <string_view>

#include "game/interface/hud_looks/placed_look.h"

namespace game {

class ButtonMenuLook : public PlacedLook {
 public:
  static constexpr std::string_view kName = "int_button_menu_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_menu_impl";
  static constexpr std::string_view kButton = "obj_int_button_menu";
  static constexpr std::string_view kOrnament = "spr_int_button_menu_skull_left";

  ButtonMenuLook() : PlacedLook({"int_button_menu", kPath, -1, -101}) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kOrnament, "spr_int_button_menu_focus",
                                      "anm_int_button_menu_focus"})};
  }

 protected:
  void Bind() override;
  void Placed(bool wide) override;
};

}  // namespace game
