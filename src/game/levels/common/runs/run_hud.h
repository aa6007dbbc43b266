#pragma once
// The HUD calls of the scene runs and progress services, in one place: the
// panels, buttons and windows, reached through the `interface` hub (an entry
// the HUD of this world does not set traces and answers the default).
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {

class RunContext;

class RunHud {
 public:
  explicit RunHud(RunContext& context) : context_(context) {}

  void ButtonHintShow();
  void ButtonHintHide();
  void InfoPanelShow();
  void InfoPanelHide();
  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipReload(double share, double multiplier);
  double ButtonSkipGetTime();
  void ButtonChangeDifficultyShow(int level);
  void ButtonChangeDifficultyHide();

  // (scene, task, found object, no animation)
  void TaskPanelTaskComplete(const std::string& scene, const platform::Value& task,
                             const std::string& object, bool no_anim);
  void TaskMiniPanelTaskComplete(const std::optional<std::string>& place,
                                 const platform::Value& task, const std::string& object,
                                 bool no_anim);
  void ItemPanelItemRemove(const std::string& item, bool no_check);
  void ItemPanelItemUnmark(const std::string& scene, const std::string& item);
  void TaskPanelTaskUnmark(const std::string& scene, const std::string& task);
  void TaskMiniPanelTaskUnmark(const std::string& scene, const std::string& task);
  void TaskMiniPanelHide(const std::string& name);
  bool TaskPanelShown();
  bool ItemPanelShown();
  void TaskPanelHide();
  void ItemPanelHide();
  void DialogHoShow(const std::string& name);
  void DialogHintHide();

  std::string GetCurrentInv();
  void DeployInvShow(const std::string& item);
  void DeployInvHide();
  void InventoryItemRemove(const std::string& item);
  void ShowAchievements(const std::string& name);

 private:
  RunContext& context_;
};

}  // namespace game
