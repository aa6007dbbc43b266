#pragma once
// What the notification panel calls of its look
// (int_panel_notification_impl), which implements it. The panel's delay is
// the look's constant (ConstantLook) under kName.
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

class PanelNotificationLookCalls {
 public:
  static constexpr std::string_view kName = "int_panel_notification_impl";
  static constexpr std::string_view kSlide = "int_panel_notification_impl_root";
  static constexpr std::string_view kStorage = "int_panel_notification_storage_impl";
  static std::string ContentOf(const std::string& type) {
    return "obj_int_panel_notification_" + type;
  }
  virtual ~PanelNotificationLookCalls() = default;
  virtual void SetExtended(const std::string& type, const platform::Value& data) = 0;
  // Each slide ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
};

}  // namespace game
