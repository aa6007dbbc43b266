#pragma once
// The end of a hidden-object scene or mini search: the completion dialog
// with the scene's win, and after it the reward and the way back.
#include <optional>
#include <string>

namespace game {

class RunContext;
class RunHud;

class HoCompletion {
 public:
  HoCompletion(RunContext& context, RunHud& hud) : context_(context), hud_(hud) {}

  void DialogHo_Show(const std::optional<std::string>& name);
  void DialogHo_Hide(const std::optional<std::string>& name);

 private:
  void HidePanels(const std::string& name);
  // The dialog, the win and the exit room; run after the scene's win animation.
  void Finish(const std::string& name, const std::string& scene);
  std::optional<std::string> ExitRoom(const std::string& module) const;

  RunContext& context_;
  RunHud& hud_;
};

}  // namespace game
