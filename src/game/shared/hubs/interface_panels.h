#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// One hint alternative: scene objects that must all be findable (the mini
// panel takes those that are) and, for the mini panel, the zoom zone or
// composite item it applies in ("" for none).
struct HoHintAlternative {
  std::vector<std::string> objects;
  std::string subroom;
};

// One entry of an item panel's list. `name` is the scene's item name until
// ItemPanelShow turns it into the item id "itm_<scene>_<item>".
struct ItemPanelItem {
  std::string name;
  int marked = 0;
  // Suffix of the marked picture's resource; none selects the tint.
  std::optional<std::string> postfix;
  std::vector<HoHintAlternative> hint;
};

// One entry of a task list (task panel and mini panel). `name` is the
// scene's task name until the show turns it into the task id
// "tsk_<scene>_<task>", which is also the string id of its text.
struct TaskPanelTask {
  std::string name;
  int count = 1;
  int marked = 0;
  std::vector<HoHintAlternative> hint;
  // Set by the panel's show.
  int collected = 0;
  int completed = 0;
};

using ItemPanelList = std::vector<ItemPanelItem>;
using TaskPanelList = std::vector<TaskPanelTask>;

// A panel's show starts every task afresh: nothing collected, and a task of
// no count already complete.
inline void StartTasksAfresh(TaskPanelList& tasks) {
  for (TaskPanelTask& task : tasks) {
    task.collected = 0;
    task.completed = task.count == 0 ? 1 : 0;
  }
}

// How an item joins the item panel.
struct ItemPanelAddOptions {
  std::optional<int> marked{};  // 0 when absent
  std::optional<std::string> postfix{};
  // The item and its place when absent.
  std::optional<std::vector<HoHintAlternative>> hint_alternatives{};
};

// `interface`: the hidden-object panels' entries. A hint table is the
// record {"hint": [{"pos_x", "pos_y", "obj_name"}, ...]}.
struct InterfacePanels {
  // Item panel.
  HubFn<void(ItemPanelList&, const std::string&, const ItemPanelAddOptions&)> ItemPanelItemAdd{
      "interface.ItemPanelItemAdd"};
  HubFn<void(const ItemPanelList&)> ItemPanelShow{"interface.ItemPanelShow"};
  HubFn<void()> ItemPanelHide{"interface.ItemPanelHide"};
  // (item id, not_check_win: false)
  HubFn<void(const std::string&, std::optional<bool>)> ItemPanelItemRemove{
      "interface.ItemPanelItemRemove"};
  HubFn<void()> ItemPanelHoHintShow{"interface.ItemPanelHoHintShow"};
  HubFn<void()> ItemPanelTryToComplete{"interface.ItemPanelTryToComplete"};
  // (scene name, item name) -> item id
  HubFn<std::string(const std::string&, const std::string&)> ItemPanelGetItemId{
      "interface.ItemPanelGetItemId"};
  HubFn<void(const std::string&, const std::string&)> ItemPanelItemMark{
      "interface.ItemPanelItemMark"};
  HubFn<void(const std::string&, const std::string&)> ItemPanelItemUnmark{
      "interface.ItemPanelItemUnmark"};
  HubFn<bool()> ItemPanelShown{"interface.ItemPanelShown"};

  // Task panel: (list, task, count, marked, hint alternatives).
  HubFn<void(TaskPanelList&, const std::string&, int, int, const std::vector<HoHintAlternative>&)>
      TaskPanelTaskAdd{"interface.TaskPanelTaskAdd"};
  HubFn<void(const TaskPanelList&)> TaskPanelShow{"interface.TaskPanelShow"};
  HubFn<void()> TaskPanelHide{"interface.TaskPanelHide"};
  // (scene name without "ho_", task name, found object, no animation)
  HubFn<void(const std::string&, const std::string&, const std::string&, std::optional<bool>)>
      TaskPanelTaskComplete{"interface.TaskPanelTaskComplete"};
  HubFn<std::string(const std::string&, const std::string&)> TaskPanelGetTaskId{
      "interface.TaskPanelGetTaskId"};
  HubFn<void(const std::string&, const std::string&)> TaskPanelTaskMark{
      "interface.TaskPanelTaskMark"};
  HubFn<void(const std::string&, const std::string&)> TaskPanelTaskUnmark{
      "interface.TaskPanelTaskUnmark"};
  HubFn<void()> TaskPanelHoHintShow{"interface.TaskPanelHoHintShow"};
  HubFn<std::optional<platform::Value>()> TaskPanelGetHoHint{"interface.TaskPanelGetHoHint"};
  HubFn<bool()> TaskPanelShown{"interface.TaskPanelShown"};
  HubFn<void(const std::string&)> TaskPanelShowTextPanel{"interface.TaskPanelShowTextPanel"};
  HubFn<void(const std::string&)> TaskPanelHideTextPanel{"interface.TaskPanelHideTextPanel"};
  HubFn<void()> TaskPanelShowTitle{"interface.TaskPanelShowTitle"};
  HubFn<void()> TaskPanelHideTitle{"interface.TaskPanelHideTitle"};

  // Mini task panel of zoom zones (installed by the facade's extension).
  HubFn<void(std::optional<int>)> WidgetTaskMiniPanelAdd{"interface.WidgetTaskMiniPanelAdd"};
  HubFn<void(TaskPanelList&, const std::string&, int, int, const std::vector<HoHintAlternative>&)>
      TaskMiniPanelTaskAdd{"interface.TaskMiniPanelTaskAdd"};
  // (list, scene object: the room on screen, position {x, y}, size {w, h})
  HubFn<void(const TaskPanelList&, const std::optional<std::string>&,
             const std::optional<platform::Value>&, const std::optional<platform::Value>&)>
      TaskMiniPanelShow{"interface.TaskMiniPanelShow"};
  HubFn<void(const std::optional<std::string>&)> TaskMiniPanelHide{"interface.TaskMiniPanelHide"};
  // (scene object, task name, found object, no animation)
  HubFn<void(const std::string&, const std::string&, const std::string&, std::optional<bool>)>
      TaskMiniPanelTaskComplete{"interface.TaskMiniPanelTaskComplete"};
  HubFn<std::optional<platform::Value>()> TaskMiniPanelGetHoHint{
      "interface.TaskMiniPanelGetHoHint"};
  HubFn<void()> TaskMiniPanelHoHintShow{"interface.TaskMiniPanelHoHintShow"};
  HubFn<void(const std::string&, const std::string&)> TaskMiniPanelTaskMark{
      "interface.TaskMiniPanelTaskMark"};
  HubFn<void(const std::string&, const std::string&)> TaskMiniPanelTaskUnmark{
      "interface.TaskMiniPanelTaskUnmark"};
  HubFn<bool()> TaskMiniPanelShown{"interface.TaskMiniPanelShown"};
};

}  // namespace game
