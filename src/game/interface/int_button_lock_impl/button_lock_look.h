#pragma once
// The look of the pin button: its two heads and its hover glow.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_button_lock/button_lock_look_calls.h"

namespace game {

class ButtonLockLook : public ConstantLook, public ButtonLockLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_button_lock_impl";
  static constexpr std::string_view kButton = "obj_int_button_lock";
  static constexpr std::string_view kHeadLock = "spr_int_button_lock_head_lock";
  static constexpr std::string_view kHeadUnlock = "spr_int_button_lock_head_unlock";
  static constexpr std::string_view kFocus = "spr_int_button_lock_focus";

  ButtonLockLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kHeadLock, kHeadUnlock, kFocus})};
  }

  void Init() override;
  // No wide-screen placement: the pin rides on the bar.
  bool WideScreenUpdate() override { return true; }
  // The lock head shows while auto-hide is off, the unlock head while it is on.
  void LockAnim(bool lock, const std::string& event_id) override;

 private:
  void Hover(bool enter);
};

}  // namespace game
