#pragma once
// What the hidden-object dialog calls of its look (int_dialog_ho_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class DialogHoLookCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_ho_impl";
  virtual ~DialogHoLookCalls() = default;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  // Binds the mouse-down of the button and both click areas to the click.
  virtual void WireClicks() = 0;
};

}  // namespace game
