#pragma once
// The look of the black-bar text: the bar's slides and its click area.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_look_calls.h"

namespace game {

class BlackBarTextLook : public ConstantLook, public BlackBarTextLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_blackbartext_impl";
  static constexpr std::string_view kBar = "obj_int_blackbartext";

  BlackBarTextLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBar, kClickArea})};
  }

  void Init() override;
  int Direction() const override { return 0; }
  // The bar keeps its x on every screen width.
  bool WideScreenUpdate() override { return true; }
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

 private:
  void Slide(double to, double time, const std::string& event_id);
};

}  // namespace game
