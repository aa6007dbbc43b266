#pragma once
// The mini-game info panel `int_infopanel`: slides up at the bottom while a
// mini-game runs, with the game's rules text and the reset and
// change-difficulty slots. Its look slides it and writes the text.
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/interface/widgets/hud_core/looked_widget.h"

namespace game {

class InfoPanelWidget : public LookedWidget, public InfoPanelCalls {
 public:
  static constexpr std::string_view kName = "int_infopanel";
  static constexpr std::string_view kPath = "assets/shared/interface/int_infopanel";

  InfoPanelWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Show() override;
  bool Hide() override;
  void EventAnimEnd(const std::string& event_id) override;
};

}  // namespace game
