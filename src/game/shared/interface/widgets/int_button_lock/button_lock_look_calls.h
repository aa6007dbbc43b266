#pragma once
// What the lock button calls of its look (int_button_lock_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class ButtonLockLookCalls {
 public:
  static constexpr std::string_view kName = "int_button_lock_impl";
  virtual ~ButtonLockLookCalls() = default;
  // Shows the locked or open head; the change ends with a report of `event_id`.
  virtual void LockAnim(bool lock, const std::string& event_id) = 0;
};

}  // namespace game
