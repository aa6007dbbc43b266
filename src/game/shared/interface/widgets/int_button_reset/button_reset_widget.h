#pragma once
// The reset button `int_button_reset`: sits in the info panel's reset slot
// and restarts the running mini-game through the game's click message.
#include <string_view>

#include "game/shared/common/message_ids.h"
#include "game/shared/interface/widgets/hud_core/looked_widget.h"

namespace game {

class ButtonResetWidget : public MessageButton {
 public:
  static constexpr std::string_view kName = "int_button_reset";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_reset";
  static constexpr std::string_view kSlot = "obj_int_infopanel_reset";

  ButtonResetWidget()
      : MessageButton({kName, kPath, "button_reset", kSlot}, Event_ButtonReset_Click) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }
};

}  // namespace game
