#pragma once
// What the inventory bar calls of the task header and of the header's
// inventory look, in the task-header variant (no chapter of this game adds
// the header, so nothing implements these yet).
#include <string>
#include <string_view>

namespace game {

class TaskHeaderCalls {
 public:
  static constexpr std::string_view kCalls = "the task header's calls";
  virtual ~TaskHeaderCalls() = default;
  // Activates a tab: "inventory" or "taskpanel".
  virtual void MouseDown(const std::string& tab) = 0;
};

// The inventory look that serves under the standard look's name when the
// task header is there.
class TaskHeaderInventoryLookCalls {
 public:
  static constexpr std::string_view kCalls = "the task-header inventory look's calls";
  virtual ~TaskHeaderInventoryLookCalls() = default;
  // Each slide ends with a report of `event_id`.
  virtual void TaskHeaderShowAnim(const std::string& event_id) = 0;
  virtual void TaskHeaderHideAnim(const std::string& event_id) = 0;
};

}  // namespace game
