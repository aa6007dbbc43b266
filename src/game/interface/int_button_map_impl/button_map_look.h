#pragma once
// The look of the map button: its button area and sprite take the press,
// and its focus comes up only to half alpha.
#include <string_view>

#include "game/interface/hud_looks/placed_look.h"

namespace game {

class ButtonMapLook : public PlacedLook {
 public:
  static constexpr std::string_view kName = "int_button_map_impl";
  static constexpr std::string_view kPath = "assets/interface/int_button_map_impl";
  static constexpr std::string_view kGroup = "obj_int_button_map_impl";
  static constexpr std::string_view kButton = "obj_int_button_map_button";
  static constexpr std::string_view kSprite = "spr_int_button_map_button";
  static constexpr std::string_view kFocus = "spr_int_button_map_button_focus";
  static constexpr double kFocusAlpha = 0.5;

  ButtonMapLook() : PlacedLook({"int_button_map", kPath, 1, -19}) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kGroup, kButton, kSprite, kFocus})};
  }

 protected:
  void Bind() override;
};

}  // namespace game
