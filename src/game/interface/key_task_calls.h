#pragma once
// What the key-task operations hand the key-task dialog `int_dialog_task`
// and the key-task button `int_button_task` (their widgets implement these
// beside HudWidget).
#include <functional>
#include <optional>
#include <string>

namespace game {

struct KeyTaskRecord {
  std::string task;
  // "new_task", "done_task" or "current_task".
  std::string state;
  std::function<void()> func_end;
  std::optional<bool> lock;
};

class KeyTaskDialogCalls {
 public:
  virtual ~KeyTaskDialogCalls() = default;
  // True only from the end of the slide-in to the end of the slide-out.
  virtual bool IsShown() const = 0;
  virtual void Show(const KeyTaskRecord& record) = 0;
  // Closing is the widget's own Hide (HudWidget).
};

class KeyTaskButtonCalls {
 public:
  virtual ~KeyTaskButtonCalls() = default;
  // (holds a task, the task or "none")
  virtual void Update(bool enabled, const std::string& task) = 0;
};

}  // namespace game
