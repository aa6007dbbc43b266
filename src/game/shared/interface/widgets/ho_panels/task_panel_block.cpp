/*
 * Publishes the task panel operations on the interface hub, after the item panel's, and keeps the
 * countdown to the win. TaskPanelShow subtracts saved finds from the task counts, adds up what is
 * left and shows the panel; TaskPanelTaskComplete takes one off for each call and wins the scene
 * at zero. A task header in the world selects a second layout, in which header, inventory and
 * panel are shown and hidden together. The widgets are looked up on each call, and a missing one
 * is skipped.
 */
#include <memory>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/ho_panels/panel_blocks.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/interface/widgets/int_taskheader/taskheader_widget.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_look_calls.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "game/shared/world.h"
#include "platform/notices.h"

namespace game {


namespace {

TaskPanelWidget* TaskPanel(World& w) { return w.FindAs<TaskPanelWidget>(TaskPanelWidget::kName); }
TaskPanelLookCalls* Look(World& w) {
  return w.FindAs<TaskPanelLookCalls>(TaskPanelLookCalls::kName);
}
TaskHeaderWidget* Header(World& w) { return w.FindAs<TaskHeaderWidget>(TaskHeaderWidget::kName); }

std::string TaskId(const std::string& scene, const std::string& task) {
  return "tsk_" + scene + "_" + task;
}

// With the task header the inventory stays on screen beside the panel.
void InventoryForTasks(World& w, bool back) {
  Interface& hud = w.hubs().interface;
  hud.WidgetSetInput(InterfaceWidget_Inventory, back);
  ho::Send(w, platform::notices::kZoom, {{"enabled", !back}});
  // Input and the zoom notice switch in both layouts; only the fade depends on the header, whose
  // layout handles the inventory through ShowForTaskHeader and HideForTaskHeader.
  if (!Header(w)) hud.WidgetSetVisible(InterfaceWidget_Inventory, back, {.fade = true});
}

// Each of the three parts has its own call for this layout, so the panel's plain Show is not used
// here. HideWithHeader must undo the same three.
void ShowWithHeader(World& w, TaskHeaderWidget& header, const TaskPanelList& tasks) {
  header.Show();
  if (auto* bar = w.FindAs<InventoryWidget>(InventoryWidget::kName)) bar->ShowForTaskHeader();
  if (auto* panel = TaskPanel(w)) panel->ShowForTaskHeader(tasks);
}

void HideWithHeader(World& w, TaskHeaderWidget& header) {
  header.Hide();
  if (auto* bar = w.FindAs<InventoryWidget>(InventoryWidget::kName)) bar->HideForTaskHeader();
  if (auto* panel = TaskPanel(w)) panel->HideForTaskHeader();
}

}  // namespace

void PublishHoPanelBlocks(World& world) {
  Interface& hub = world.hubs().interface;
  PublishItemPanelBlock(world, hub);
  World* w = &world;
  // Held by shared_ptr because the show and complete lambdas outlive this function and must see
  // one count. It is separate from the item panel's countdown.
  auto countdown = std::make_shared<int>(0);
  hub.TaskPanelTaskAdd = [](TaskPanelList& list, const std::string& task, int count, int marked,
                            const std::vector<HoHintAlternative>& hint) {
    list.push_back({task, count, marked, hint, 0, 0});
  };
  hub.TaskPanelShow = [w, countdown](const TaskPanelList& list) {
    const std::string room = ho::RoomOnScreen(*w);
    w->hubs().common_impl.PassingHoStart(room);
    *countdown = 0;
    InventoryForTasks(*w, false);
    const std::string scene = ho::ShortName(room);
    ProgressEntry& entry = ho::WinEntry(*w, scene);
    // Works on a copy, so the caller's list keeps its bare names and full counts and can be shown
    // again.
    TaskPanelList tasks = list;
    for (TaskPanelTask& task : tasks) {
      if (entry.start == 1) {
        if (task.marked == 1 && ho::UnmarkDone(entry, task.name)) task.marked = 0;
        // Unlike items, tasks stay in the list when finds are subtracted. With start already 1,
        // tasks of 3 and 2 objects and one found row for the first give 2 + 2, a countdown of 4.
        task.count -= ho::CountFound(entry, "task", task.name);
      }
      // The lookups by bare name have to come before this: "tsk_<scene>_<task>" would not match
      // the names they are given elsewhere.
      task.name = TaskId(scene, task.name);
      *countdown += task.count;
      entry.start = 1;
    }
    if (auto* header = Header(*w))
      ShowWithHeader(*w, *header, tasks);
    else if (auto* panel = TaskPanel(*w))
      panel->Show(tasks);
  };
  hub.TaskPanelHide = [w] {
    // The room is read at this moment, so hide the panel while the hidden-object room is still the
    // one on screen.
    w->hubs().common_impl.PassingHoStop(ho::RoomOnScreen(*w));
    InventoryForTasks(*w, true);
    if (auto* header = Header(*w))
      HideWithHeader(*w, *header);
    else if (auto* panel = TaskPanel(*w))
      panel->Hide();
  };
  hub.TaskPanelTaskComplete = [w, countdown](const std::string& scene, const std::string& task,
                                             const std::string& object,
                                             std::optional<bool> no_anim) {
    // Each call stands for one object, not one whole task. The exact test for 0 keeps later calls
    // from winning again.
    if (--*countdown == 0) {
      const std::string room = ho::RoomOnScreen(*w);
      // The scene won is the one on screen; the scene argument only builds the task id below. The
      // mark and the lock are in place before HoComplete runs.
      ho::MarkWon(*w, ho::ShortName(room));
      w->hubs().common_impl.Lock(true);
      if (auto* module = w->FindAs<SceneModule>("ho_" + ho::ShortName(room))) module->HoComplete();
    }
    // The panel is told last, also about the find that wins, and no_anim affects nothing but this
    // call.
    if (auto* panel = TaskPanel(*w))
      panel->CompleteTask(TaskId(scene, task), object, no_anim.value_or(false));
  };
  hub.TaskPanelGetTaskId = [](const std::string& scene, const std::string& task) {
    return TaskId(scene, task);
  };
  hub.TaskPanelTaskMark = [w](const std::string& scene, const std::string& task) {
    if (auto* panel = TaskPanel(*w)) panel->SetTaskMark(TaskId(scene, task), 1);
  };
  hub.TaskPanelTaskUnmark = [w](const std::string& scene, const std::string& task) {
    if (auto* panel = TaskPanel(*w)) panel->SetTaskMark(TaskId(scene, task), 0);
  };
  hub.TaskPanelHoHintShow = [w] {
    if (auto* panel = TaskPanel(*w)) panel->ShowHoHint();
  };
  hub.TaskPanelGetHoHint = [w]() -> std::optional<platform::Value> {
    auto* panel = TaskPanel(*w);
    // No panel gives the same empty result as a panel without a hint to offer.
    return panel ? panel->GetHoHint() : std::nullopt;
  };
  hub.TaskPanelShown = [w] {
    const auto* panel = TaskPanel(*w);
    return panel && panel->IsShown();
  };
  hub.TaskPanelShowTextPanel = [w](const std::string& scene) {
    // Text panel and title belong to the look module, so these four operations bypass the panel
    // widget and do nothing without a look.
    if (auto* look = Look(*w)) look->ShowTextPanel(scene);
  };
  hub.TaskPanelHideTextPanel = [w](const std::string& scene) {
    if (auto* look = Look(*w)) look->HideTextPanel(scene);
  };
  hub.TaskPanelShowTitle = [w] {
    if (auto* look = Look(*w)) look->ShowTitle(true);
  };
  hub.TaskPanelHideTitle = [w] {
    if (auto* look = Look(*w)) look->ShowTitle(false);
  };
}

}  // namespace game
