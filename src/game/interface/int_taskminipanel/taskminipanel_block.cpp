/*
 * Fills the mini task panel entries of the interface hub with lambdas that look the widget up by
 * name on each call, so calls made while it is absent skip the panel part. The countdown to the
 * win is one integer held jointly by the show and the task completion. A show resets it and adds
 * up what is left to find, and each completion lowers it until zero sets off the win. Callers pass
 * bare task names, which become text ids before they reach the widget.
 */
#include "game/interface/int_taskminipanel/taskminipanel_block.h"

#include <memory>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

TaskMiniPanelWidget* Panel(World& w) {
  return w.FindAs<TaskMiniPanelWidget>(TaskMiniPanelWidget::kName);
}

std::string SceneObject(World& w, const std::optional<std::string>& object) {
  return object ? *object : ho::RoomOnScreen(w);
}

// Replays name their searches with a 4-character suffix the texts do not carry.
std::string TaskId(World& w, std::string scene, const std::string& task) {
  // For example, scene "attic_abc" with task "key" gives "tsk_attic_key". A scene of four
  // characters or fewer is cut to nothing instead of wrapping below zero.
  if (w.record().currentprogress == "scr") scene.resize(scene.size() > 4 ? scene.size() - 4 : 0);
  return "tsk_" + scene + "_" + task;
}

void Restore(World& w, TaskPanelList& tasks, const std::string& scene, int& countdown) {
  ProgressEntry& entry = ho::WinEntry(w, scene);
  if (!entry.found || !entry.found->is_array()) entry.found = platform::Value::array();
  for (TaskPanelTask& task : tasks) {
    if (entry.start == 1) {
      if (task.marked == 1 && ho::UnmarkDone(entry, task.name)) task.marked = 0;
      // A task of count 3 with 2 finds saved has 1 left, and only that 1 goes into the countdown.
      task.count -= ho::CountFound(entry, "task", task.name);
    }
    // The rename comes after the lookups above because the saved progress is searched by the bare
    // name.
    task.name = TaskId(w, scene, task.name);
    countdown += task.count;
    entry.start = 1;
  }
}

void Win(World& w, const std::string& object, const std::string& scene) {
  ho::MarkWon(w, scene);
  w.hubs().common_impl.Lock(true);
  // A room's zone answers through its table, then a module of the name.
  if (auto* subroom = w.FindAs<SubroomModule>(SubroomModule::kName))
    subroom->RunMiniHoComplete("zz_" + scene);
  std::vector<std::string> owners = {"ho_" + scene, "zz_" + scene};
  if (object.find("inv") != std::string::npos) owners.push_back(scene);
  // Only the first module found is told. The bare scene name is tried last, and only when the
  // object's name contains "inv".
  for (const std::string& name : owners)
    if (auto* module = w.FindAs<SceneModule>(name)) {
      module->MiniHoComplete();
      return;
    }
}

}  // namespace

void PublishTaskMiniPanel(World& world) {
  Interface& hub = world.hubs().interface;
  World* w = &world;
  // Shared ownership keeps the number alive after this function returns, and both lambdas that
  // capture it see the same value.
  auto countdown = std::make_shared<int>(0);
  hub.WidgetTaskMiniPanelAdd = [w](std::optional<int> z) {
    w->hubs().interface.CustomWidgetAdd(InterfaceWidget_TaskMiniPanel,
                                        std::string(TaskMiniPanelWidget::kPath),
                                        std::string(TaskMiniPanelWidget::kName), z);
  };
  hub.TaskMiniPanelTaskAdd = [](TaskPanelList& list, const std::string& task, int count,
                                int marked, const std::vector<HoHintAlternative>& hint) {
    list.push_back({task, count, marked, hint, 0, 0});
  };
  hub.TaskMiniPanelShow = [w, countdown](const TaskPanelList& list,
                                         const std::optional<std::string>& object,
                                         const std::optional<platform::Value>& position,
                                         const std::optional<platform::Value>& size) {
    const std::string scene_object = SceneObject(*w, object);
    w->hubs().common_impl.PassingHoStart(scene_object);
    *countdown = 0;
    // Restore lowers counts and rewrites names, so it works on a copy and the caller's list stays
    // as it was.
    TaskPanelList tasks = list;
    Restore(*w, tasks, ho::ShortName(scene_object), *countdown);
    if (auto* panel = Panel(*w)) panel->Show(tasks, position, size);
  };
  hub.TaskMiniPanelHide = [w](const std::optional<std::string>& object) {
    w->hubs().common_impl.PassingHoStop(SceneObject(*w, object));
    if (auto* panel = Panel(*w)) panel->Hide();
  };
  hub.TaskMiniPanelTaskComplete = [w, countdown](const std::string& object,
                                                 const std::string& task,
                                                 const std::string& found,
                                                 std::optional<bool> no_anim) {
    const std::string scene = ho::ShortName(object);
    // The countdown falls even with no widget in the world. The test is for exactly zero, so a
    // further call, which takes it to -1, does not win a second time.
    if (--*countdown == 0) Win(*w, object, scene);
    if (auto* panel = Panel(*w))
      panel->CompleteTask(object, TaskId(*w, scene, task), found, no_anim.value_or(false));
  };
  hub.TaskMiniPanelGetHoHint = [w]() -> std::optional<platform::Value> {
    auto* panel = Panel(*w);
    return panel ? panel->GetHoHint() : std::nullopt;
  };
  hub.TaskMiniPanelHoHintShow = [w] {
    if (auto* panel = Panel(*w)) panel->ShowHoHint();
  };
  hub.TaskMiniPanelTaskMark = [w](const std::string& scene, const std::string& task) {
    if (auto* panel = Panel(*w)) panel->SetTaskMark(TaskId(*w, scene, task), 1);
  };
  hub.TaskMiniPanelTaskUnmark = [w](const std::string& scene, const std::string& task) {
    if (auto* panel = Panel(*w)) panel->SetTaskMark(TaskId(*w, scene, task), 0);
  };
  hub.TaskMiniPanelShown = [w] {
    const auto* panel = Panel(*w);
    return panel && panel->IsShown();
  };
}

}  // namespace game
