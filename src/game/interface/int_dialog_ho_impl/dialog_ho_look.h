#pragma once
// The look of the completion dialog `int_dialog_ho_impl`: its click areas
// and the scale-and-fade show and hide with their sounds and trumpets.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_look_calls.h"

namespace game {

class DialogHoLook : public ConstantLook, public DialogHoLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_dialog_ho_impl";
  static constexpr double kAnimTime = 0.6;

  DialogHoLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Binds the mouse-down of the button and both click areas to the click.
  void WireClicks() override;

 private:
  void Hover(const std::string& area, const std::string& cursor);
};

}  // namespace game
