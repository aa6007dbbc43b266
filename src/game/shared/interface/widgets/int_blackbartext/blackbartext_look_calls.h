#pragma once
// What the black bar calls of its look (int_blackbartext_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class BlackBarTextLookCalls {
 public:
  static constexpr std::string_view kName = "int_blackbartext_impl";
  static constexpr std::string_view kClickArea = "obj_int_blackbartext_transpanent";
  virtual ~BlackBarTextLookCalls() = default;
  // Each slide ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
};

}  // namespace game
