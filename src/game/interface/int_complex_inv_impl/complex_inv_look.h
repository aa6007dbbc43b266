#pragma once
// The look of the complex inventory window: fades the window's root in and
// out and reports each end to the core.
#include <string>
#include <string_view>

#include "game/shared/interface/widgets/int_complex_inv/complex_inv_look_calls.h"
#include "game/shared/protocols.h"

namespace game {

class ComplexInvLook : public HudLook, public ComplexInvLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_complex_inv_impl";
  static constexpr double kFadeTime = 0.3;

  ComplexInvLook() : HudLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

 private:
  void Fade(double to, const std::string& event_id);
};

}  // namespace game
