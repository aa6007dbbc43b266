#pragma once
// Marks of a hidden-object scene: tasks (with their subtasks) and panel
// items drawn as not yet findable until the scene lifts them; kept in
// `unmark` of the scene's win entry.
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

class RunContext;
class RunHud;

class HoMarks {
 public:
  HoMarks(RunContext& context, RunHud& hud) : context_(context), hud_(hud) {}

  void SetMarkedTask(const std::string& scene, const std::string& task,
                     const std::optional<std::vector<std::string>>& subtasks);
  void UnmarkTask(const std::string& scene, const std::string& task,
                  const std::optional<std::string>& subtask);
  bool IsUnmarkedTask(const std::string& scene, const std::string& task,
                      const std::optional<std::string>& subtask);
  void SetMarkedItem(const std::string& scene, const std::string& item);
  void UnmarkItem(const std::string& scene, const std::string& item);
  bool IsUnmarkedItem(const std::string& scene, const std::string& item);

 private:
  // `unmark` of the scene's entry, made when absent; null without an entry.
  platform::Value* Marks(const char* op, const std::string& scene, bool start);
  // Whether the mini task panel holds the scene's tasks now.
  bool MiniPanelInFront();

  RunContext& context_;
  RunHud& hud_;
};

}  // namespace game
