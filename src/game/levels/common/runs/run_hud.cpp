/*
 * Forwards the HUD calls of the scene runs to the `interface` hub, which is reached through the
 * context on every call instead of being stored. Little is decided on the way: completed tasks
 * have their ids turned into text, a missing place becomes the room on screen, and the difficulty
 * button is shown and given its level together. The class owns nothing but a reference to the
 * context, which therefore has to outlive it.
 */
#include "game/levels/common/runs/run_hud.h"

#include "game/levels/common/runs/run_context.h"
#include "game/shared/hubs.h"

namespace game {

namespace {
Interface& Hud(RunContext& context) { return context.hubs().interface; }
}  // namespace

void RunHud::ButtonHintShow() { Hud(context_).ButtonHintShow(); }
void RunHud::ButtonHintHide() { Hud(context_).ButtonHintHide(); }
void RunHud::InfoPanelShow() { Hud(context_).InfoPanelShow(); }
void RunHud::InfoPanelHide() { Hud(context_).InfoPanelHide(); }
void RunHud::ButtonSkipShow() { Hud(context_).ButtonSkipShow(); }
void RunHud::ButtonSkipHide() { Hud(context_).ButtonSkipHide(); }
void RunHud::ButtonSkipReload(double share, double multiplier) {
  Hud(context_).ButtonSkipReload(share, multiplier);
}
double RunHud::ButtonSkipGetTime() { return Hud(context_).ButtonSkipGetTime(); }

void RunHud::ButtonChangeDifficultyShow(int level) {
  // The two hub calls belong together: the first carries no level, so without the second the
  // button would not be told which one to display.
  Hud(context_).ButtonChangeDifficultyShow();
  Hud(context_).ButtonChangeDifficultyUpdate(level);
}
void RunHud::ButtonChangeDifficultyHide() { Hud(context_).ButtonChangeDifficultyHide(); }

void RunHud::TaskPanelTaskComplete(const std::string& scene, const platform::Value& task,
                                   const std::string& object, bool no_anim) {
  // The id may come as a number or a string, and TaskText brings both to one form: 3, 3.0 and "3"
  // complete the same task.
  Hud(context_).TaskPanelTaskComplete(scene, RunContext::TaskText(task), object, no_anim);
}
void RunHud::TaskMiniPanelTaskComplete(const std::optional<std::string>& place,
                                       const platform::Value& task, const std::string& object,
                                       bool no_anim) {
  // The fallback is the full name of the room. RoomOnScreen does not cut the kind prefix as
  // SceneOf does, so "zz_fakewall" is passed on unchanged.
  Hud(context_).TaskMiniPanelTaskComplete(place ? *place : context_.RoomOnScreen(),
                                          RunContext::TaskText(task), object, no_anim);
}
void RunHud::ItemPanelItemRemove(const std::string& item, bool no_check) {
  Hud(context_).ItemPanelItemRemove(item, no_check);
}
void RunHud::ItemPanelItemUnmark(const std::string& scene, const std::string& item) {
  Hud(context_).ItemPanelItemUnmark(scene, item);
}
// Takes the task as text already, unlike the completion calls, so a caller holding a numeric id
// has to convert it with RunContext::TaskText first.
void RunHud::TaskPanelTaskUnmark(const std::string& scene, const std::string& task) {
  Hud(context_).TaskPanelTaskUnmark(scene, task);
}
void RunHud::TaskMiniPanelTaskUnmark(const std::string& scene, const std::string& task) {
  Hud(context_).TaskMiniPanelTaskUnmark(scene, task);
}
void RunHud::TaskMiniPanelHide(const std::string& name) { Hud(context_).TaskMiniPanelHide(name); }
bool RunHud::TaskPanelShown() { return Hud(context_).TaskPanelShown(); }
bool RunHud::ItemPanelShown() { return Hud(context_).ItemPanelShown(); }
void RunHud::TaskPanelHide() { Hud(context_).TaskPanelHide(); }
void RunHud::ItemPanelHide() { Hud(context_).ItemPanelHide(); }
void RunHud::DialogHoShow(const std::string& name) { Hud(context_).DialogHoShow(name); }
void RunHud::DialogHintHide() { Hud(context_).DialogHintHide(); }

std::string RunHud::GetCurrentInv() { return Hud(context_).GetCurrentInv(); }
void RunHud::DeployInvShow(const std::string& item) { Hud(context_).DeployInvShow(item); }
void RunHud::DeployInvHide() { Hud(context_).DeployInvHide(); }
void RunHud::InventoryItemRemove(const std::string& item) {
  Hud(context_).InventoryItemRemove(item);
}
void RunHud::ShowAchievements(const std::string& name) { Hud(context_).ShowAchievements(name); }

}  // namespace game
