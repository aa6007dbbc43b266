#pragma once
// The look of the pause overlay: shown at once, faded out with a pulse of
// its caption.
#include <string>
#include <string_view>

#include "game/shared/interface/widgets/int_pause/pause_look_calls.h"
#include "game/shared/protocols.h"

namespace game {

class PauseLook : public HudLook, public PauseLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_pause_impl";
  static constexpr std::string_view kCaption = "spr_int_pause_pause_text";

  PauseLook() : HudLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kOverlay, kCaption})};
  }

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
};

}  // namespace game
