/*
 * Builds a task name from a number and reads it back; the whole tail must parse, so "obj7a" gives
 * 0.
 */
#include "game/levels/common/ho_scene/ho_task_numbers.h"

#include <charconv>

namespace game {

std::string NumberedTask(int n) { return "obj" + std::to_string(n); }

int TaskNumber(const std::string& task) {
  int n = 0;
  if (task.size() <= 3) return 0;
  const char* end = task.data() + task.size();
  const auto [ptr, ec] = std::from_chars(task.data() + 3, end, n);
  return ec == std::errc() && ptr == end ? n : 0;
}

}  // namespace game
