#pragma once
// What the task panel and the hidden-object task block call of the task
// panel's look (int_taskpanel_impl); the look modules implement these.
#include <string>
#include <string_view>

namespace game {

struct TaskLine;

class TaskPanelLookCalls {
 public:
  static constexpr std::string_view kName = "int_taskpanel_impl";
  virtual ~TaskPanelLookCalls() = default;
  // Each slide ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void SetTask(int line, const TaskLine& record) = 0;
  virtual void SetLineColour(int line, int marked) = 0;
  virtual void CompleteTaskAnim(const std::string& object, int line, int left,
                                const std::string& event_id) = 0;
  virtual void HideTextPanel(const std::string& scene) = 0;
  virtual void ShowTextPanel(const std::string& scene) = 0;
  virtual void ShowTitle(bool on) = 0;
};

// What the task panel calls of its look in the task-header arrangement.
class TaskHeaderTaskPanelLookCalls {
 public:
  static constexpr std::string_view kCalls = "the task-header task panel look's calls";
  virtual ~TaskHeaderTaskPanelLookCalls() = default;
  // Each slide ends with a report of `event_id`.
  virtual void TaskHeaderShowAnim(const std::string& event_id) = 0;
  virtual void TaskHeaderHideAnim(const std::string& event_id) = 0;
};

}  // namespace game
