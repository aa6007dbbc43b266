#pragma once
// The menu button `int_button_menu`: its press opens the options dialog
// through the game's click message.
#include <string_view>

#include "game/shared/common/message_ids.h"
#include "game/shared/interface/widgets/hud_core/looked_widget.h"

namespace game {

class ButtonMenuWidget : public MessageButton {
 public:
  static constexpr std::string_view kName = "int_button_menu";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_menu";

  ButtonMenuWidget() : MessageButton({kName, kPath, "button_menu", {}}, Event_ButtonMenu_Click) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }
};

}  // namespace game
