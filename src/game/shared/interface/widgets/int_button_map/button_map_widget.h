#pragma once
// The map button `int_button_map`: its press opens the map through the
// game's click message.
#include <string_view>

#include "game/shared/common/message_ids.h"
#include "game/shared/interface/widgets/hud_core/looked_widget.h"

namespace game {

class ButtonMapWidget : public MessageButton {
 public:
  static constexpr std::string_view kName = "int_button_map";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_map";

  ButtonMapWidget() : MessageButton({kName, kPath, "button_map", {}}, Event_ButtonMap_Click) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }
};

}  // namespace game
