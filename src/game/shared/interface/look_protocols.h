#pragma once
// What the rules layer calls of the widget looks ("int_x_impl"): the look
// modules implement these beside HudLook.
#include <string>
#include <string_view>

namespace game {

// The hint and skip buttons' look.
class RechargeLookCalls {
 public:
  static constexpr std::string_view kCalls = "the recharge look's calls";
  virtual ~RechargeLookCalls() = default;
  // The discharge animation of a button just used.
  virtual void StartAnimReload() = 0;
};

class InventoryLookCalls {
 public:
  static constexpr std::string_view kCalls = "the inventory look's calls";
  virtual ~InventoryLookCalls() = default;
  // Slides the bar into view; the end reports `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
};

}  // namespace game
