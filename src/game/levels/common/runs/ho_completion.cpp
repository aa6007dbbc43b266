/*
 * Closes a hidden-object scene or mini search in two stages. DialogHo_Show clears the panels,
 * gives the owning module a chance to play its win animation, then lets Finish open the dialog,
 * mark the win and record the exit room. DialogHo_Hide fires the scene's win handler and makes the
 * move. In a replay the first stops after marking the win and resetting the mystery room, and the
 * second goes back to that room's menu.
 */
#include "game/levels/common/runs/ho_completion.h"

#include "game/levels/common/progress_analytics.h"

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"

namespace game {

void HoCompletion::DialogHo_Show(const std::optional<std::string>& name) {
  // The panels locked input when they saw the last find.
  context_.hubs().common_impl.Lock(false);
  const std::string place = name ? *name : context_.RoomOnScreen();
  const std::string scene = RunContext::WithoutPrefix(place);
  ProgressAnalytics::SceneComplete(context_.world(), scene);
  HidePanels(place);
  // A place with "inv_" in its name is answered by the chapter's inventory module: in chapter
  // "ch1" that is "ch1_inv".
  const std::string owner =
      place.find("inv_") != std::string::npos ? context_.Chapter() + "_inv" : place;
  if (context_.InReplay()) {
    if (ProgressEntry* entry = context_.WinEntry("DialogHo_Show", scene)) entry->done = 1;
    context_.calls().Call("rm_mysteryroom", "ResetHo");
    return;
  }
  // Holds copies of both names because the module may call it after this method has returned. With
  // no module, or when WinAnim answers false, it runs at once.
  auto finish = [this, place, scene] { Finish(place, scene); };
  auto* module = context_.world().FindAs<SceneModule>(owner);
  if (!module || !module->WinAnim(finish)) finish();
}

void HoCompletion::HidePanels(const std::string& name) {
  if (name.find("zz") != std::string::npos) {
    hud_.TaskMiniPanelHide(name);
    return;
  }
  if (hud_.TaskPanelShown()) hud_.TaskPanelHide();
  if (hud_.ItemPanelShown()) hud_.ItemPanelHide();
}

void HoCompletion::Finish(const std::string& name, const std::string& scene) {
  hud_.DialogHoShow(name);
  if (ProgressEntry* entry = context_.WinEntry("DialogHo_Show", scene)) entry->done = 1;
  // The exit room becomes the current one while the dialog is up; the move itself waits for
  // DialogHo_Hide.
  const std::optional<std::string> exit = ExitRoom(name);
  ProgressSet* set = context_.CurrentSet();
  if (exit && set) set->common.currentroom = *exit;
}

// A missing record, a non-string and an empty name all give nullopt, which leaves the player's
// room unchanged.
std::optional<std::string> HoCompletion::ExitRoom(const std::string& module) const {
  const platform::Value* record = context_.Relations(module);
  if (!record || !record->is_object()) return std::nullopt;
  const auto it = record->find("exitroom");
  if (it == record->end() || !it->is_string() || it->get<std::string>().empty())
    return std::nullopt;
  return it->get<std::string>();
}

void HoCompletion::DialogHo_Hide(const std::optional<std::string>& name) {
  const std::string scene = context_.SceneOf(name);
  Hubs& hubs = context_.hubs();
  hubs.cmn.CallEventHandler("win_" + scene, {});
  if (context_.InReplay()) {
    hubs.common.LevelSwitch("menu", std::string("mysteryroom"));
    return;
  }
  if (const std::optional<std::string> exit = ExitRoom("ho_" + scene))
    hubs.common.GotoRoom(*exit, {});
}

}  // namespace game
