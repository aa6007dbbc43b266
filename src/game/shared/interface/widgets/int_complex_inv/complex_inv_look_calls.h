#pragma once
// What the complex inventory calls of its look (int_complex_inv_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class ComplexInvLookCalls {
 public:
  static constexpr std::string_view kName = "int_complex_inv_impl";
  virtual ~ComplexInvLookCalls() = default;
  // Each fade ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
};

}  // namespace game
