#pragma once
// The pause overlay `int_pause`: shown on the platform's pause and faded out
// on its resume. On phones and tablets the same notices also pause and
// resume the level, every sound, a running cut-scene and the character
// dialogue view.
#include <array>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class PauseWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_pause";
  static constexpr std::string_view kPath = "assets/shared/interface/int_pause";

  PauseWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  // Harmless when it runs twice (the chapter switch calls it once more).
  bool Destroy() override;
  void Pause();
  // The resume; other code may call it too.
  bool Hide() override;
  void EventAnimEnd(const std::string& /*event_id*/) override {}

 private:
  bool InEditor() const;

  // Whether the pause made the dialogue view inactive.
  bool dialog_character_paused_ = false;
  std::array<platform::SubscriptionId, 2> subs_{platform::kNoSubscription,
                                                platform::kNoSubscription};
};

}  // namespace game
