#pragma once
// The key tasks: the current task of the profile (`task_current`), the
// key-task button that holds it and the dialog that announces it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;

class KeyTasks {
 public:
  static constexpr std::string_view kButton = "int_button_task";
  static constexpr std::string_view kButtonPath = "assets/interface/int_button_task";
  static constexpr std::string_view kDialog = "int_dialog_task";
  static constexpr std::string_view kDialogPath = "assets/interface/int_dialog_task";
  static constexpr std::string_view kSound = "audio/aud_current_task";
  static constexpr std::string_view kNone = "none";

  explicit KeyTasks(World& world) : world_(world) {}

  // Installs the adders and the key-task operations on the facade.
  void Publish();

  void KeyTaskAdd(const std::string& task, std::function<void()> func_end,
                  std::optional<bool> lock);
  void KeyTaskDone(const std::string& task, bool runtime, std::function<void()> func_end,
                   const std::optional<std::string>& new_task);
  void KeyUpdate();
  // Toggles: shows the dialog when it is not shown, else hides it.
  void DialogTaskShow(const std::string& task, const std::string& state,
                      std::function<void()> func_end, std::optional<bool> lock);
  void DialogTaskHide();

 private:
  void UpdateButton(bool enabled, const std::string& task);

  World& world_;
};

}  // namespace game
