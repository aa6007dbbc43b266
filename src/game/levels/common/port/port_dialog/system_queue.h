#pragma once
// Keeps the system notices one at a time in their shared window: a row shown
// while the window is busy waits in line, and each close hands the window to
// the next waiting row a little later.
#include <deque>
#include <functional>
#include <string>

namespace game {

class World;

class SystemQueue {
 public:
  // Between a close and the next row; the window's own hide takes 0.3 s.
  static constexpr double DIALOG_HIDE_ANIM_TIME = 0.35;

  explicit SystemQueue(World& world) : world_(world) {}

  // Opens the row at once when the window is free, else queues it.
  void Show(const std::string& row);
  // Hides the window, then opens the next queued row or frees the window.
  void Close();
  void Free() { system_is_show_ = false; }

  bool system_is_show() const { return system_is_show_; }
  const std::deque<std::string>& queue() const { return system_dialog_queue_; }

 private:
  World& world_;
  std::deque<std::string> system_dialog_queue_;
  bool system_is_show_ = false;
};

}  // namespace game
