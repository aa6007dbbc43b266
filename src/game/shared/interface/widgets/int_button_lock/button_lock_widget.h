#pragma once
// The inventory's pin button `int_button_lock`: it sends its click as the
// game's message and then opens or closes the bar to match the auto-hide
// flag that the framework's handling of the message has just set. It hangs
// under the bar's anchor and slides with it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class ButtonLockLookCalls;

class ButtonLockWidget : public HudWidget, public PinButtonCalls {
 public:
  static constexpr std::string_view kName = "int_button_lock";
  static constexpr std::string_view kPath = "assets/shared/interface/int_button_lock";
  static constexpr std::string_view kAnchor = "obj_int_inventory_lock";

  ButtonLockWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kAnchor})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  bool MouseDown() override;
  void EventAnimEnd(const std::string& /*event_id*/) override {}
  // lock: the auto-hide flag (true = the bar unpinned).
  void SetLock(bool lock) override;
  // Hovering the pin does not open the bar.
  void MouseEnter() {}
  void MouseLeave() {}
  std::optional<bool> StateLock() const { return state_lock_; }

 private:
  ButtonLockLookCalls* Look() const;

  std::optional<bool> state_lock_;
  std::map<std::string, bool, std::less<>> event_anim_end_;
  platform::SubscriptionId reload_ = platform::kNoSubscription;
};

}  // namespace game
