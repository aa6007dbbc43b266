#pragma once
// What the pause overlay calls of its look (int_pause_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class PauseLookCalls {
 public:
  static constexpr std::string_view kName = "int_pause_impl";
  static constexpr std::string_view kOverlay = "obj_int_pause_pause";
  virtual ~PauseLookCalls() = default;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
};

}  // namespace game
