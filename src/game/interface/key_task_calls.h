#pragma once
// What the key-task operations hand the key-task dialog `int_dialog_task`
// (its widget implements KeyTaskDialogCalls beside HudWidget). The key-task
// button takes its state by the named operation "Update" (enabled, task).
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

}  // namespace game
