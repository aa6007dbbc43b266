#pragma once
// What the popup calls of its look (int_popup_impl), which implements it.
// The bubble's sizes are the look's constants (ConstantLook) under kName.
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

class PopupLookCalls {
 public:
  static constexpr std::string_view kName = "int_popup_impl";
  static constexpr std::string_view kBubble = "obj_int_popup_impl";
  virtual ~PopupLookCalls() = default;
  virtual void Place(platform::Vec2 at) = 0;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(platform::Vec2 start, platform::Vec2 end, const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
};

}  // namespace game
