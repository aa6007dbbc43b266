#pragma once
// The effects widget `int_effects`: plays the hint sparkle on each object a
// hidden-object panel names in its hint command. Its look
// (int_effects_impl) owns the sparkles and their timers.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class EffectsWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_effects";
  static constexpr std::string_view kPath = "assets/shared/interface/int_effects";

  EffectsWidget() : HudWidget(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void EventAnimEnd(const std::string& event_id) override;
  void ShowHoHint(const platform::Value& table);

 private:
  platform::SubscriptionId hint_ = platform::kNoSubscription;
};

}  // namespace game
