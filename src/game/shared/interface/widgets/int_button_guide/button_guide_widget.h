#pragma once
// The strategy-guide button `int_button_guide`: its click is sent as the
// game's message, whose framework handler opens the guide at the saved
// page. On phones and tablets the click is reported first.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class ButtonGuideWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_button_guide";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_guide";

  ButtonGuideWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  bool MouseDown() override;

 private:
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
