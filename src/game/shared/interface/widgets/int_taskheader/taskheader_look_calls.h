#pragma once
// What the task header calls of its look (int_taskheader_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class TaskHeaderLookCalls {
 public:
  static constexpr std::string_view kName = "int_taskheader_impl";
  virtual ~TaskHeaderLookCalls() = default;
  // Each move ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  // Brings the tab forward.
  virtual void InventoryActivateAnim() = 0;
  virtual void TaskPanelActivateAnim() = 0;
};

}  // namespace game
