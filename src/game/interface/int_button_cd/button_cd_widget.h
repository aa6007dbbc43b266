#pragma once
// The change-difficulty button `int_button_cd`, core and look in one module:
// sits in the info panel's right slot, shows the mini-game's difficulty and
// switches it through the game's click message.
#include <string>
#include <string_view>

#include "game/interface/custom_widget_calls.h"
#include "game/shared/protocols.h"

namespace game {

class ButtonCdWidget : public HudWidget, public ChangeDifficultyCalls {
 public:
  static constexpr std::string_view kName = "int_button_cd";
  static constexpr std::string_view kPath = "assets/interface/int_button_cd";
  static constexpr std::string_view kSlot = "obj_int_infopanel_cd";
  static constexpr std::string_view kButton = "obj_int_button_cd";
  static constexpr std::string_view kFocus = "spr_int_button_cd_focus";
  static constexpr std::string_view kCaption = "txt_int_button_cd";
  static constexpr std::string_view kHard = "str_int_button_cd_hard";
  static constexpr std::string_view kCasual = "str_int_button_cd_casual";

  ButtonCdWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kFocus, kCaption}),
            .texts = DeclaredNames({kHard, kCasual})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  bool MouseDown() override;
  void SetVisible(bool visible) override;
  void Update(int mode) override;

 private:
  void Bind();
};

}  // namespace game
