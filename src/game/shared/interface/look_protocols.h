#pragma once
// What the rules layer and the widget cores call of the widget looks
// ("int_x_impl"): the look modules implement these beside HudLook.
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

struct InventoryLayout;

// The hint and skip buttons' look.
class RechargeLookCalls {
 public:
  static constexpr std::string_view kCalls = "the recharge look's calls";
  virtual ~RechargeLookCalls() = default;
  // The discharge animation of a button just used.
  virtual void StartAnimReload() = 0;
  // What the button (RechargeButton) calls of its look. Each fade ends with
  // a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void ChangeToStatic() = 0;
  virtual void ChangeToReload(bool is_begin) = 0;
  virtual void SetHardcore(bool is_hardcore) = 0;
  // The end of the core's hide fade.
  virtual void HideEnded() = 0;
};

// The inventory bar's look; the bar (InventoryWidget) calls the rest.
class InventoryLookCalls {
 public:
  static constexpr std::string_view kCalls = "the inventory look's calls";
  static constexpr std::string_view kName = "int_inventory_impl";
  virtual ~InventoryLookCalls() = default;
  // Slides the bar into view; the end reports `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual const InventoryLayout& Layout() const = 0;
  virtual void ForceShow() = 0;
  // Each animation ends with a report of `event_id`.
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void ItemFlyAnim(const std::string& fly, const std::string& sub, int count,
                           const std::string& event_id, const std::optional<std::string>& res) = 0;
  virtual void ItemDragAnim(const std::string& obj, const std::string& target,
                            const std::string& event_id) = 0;
  virtual void ItemDropAnim(const std::string& obj, const std::string& target,
                            const std::string& event_id) = 0;
  virtual void ItemMoveAnim(const std::string& holder, int kind, platform::Vec2 pos,
                            const std::string& event_id) = 0;
  virtual void ItemMouseEnterAnim(const std::string& obj, const std::string& event_id) = 0;
  virtual void ItemMouseLeaveAnim(const std::string& obj, const std::string& event_id) = 0;
};

}  // namespace game
