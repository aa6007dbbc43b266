/*
 * Runs a list of hidden-object tasks from opening to completion. Open copies the list, numbers the
 * tasks from 1 and hands the lines to the look; Slide starts a movement whose report EventAnimEnd
 * turns into the final scene state. CompleteTask counts a find at once, while the redraw, the
 * object's deletion and the check for a finished list wait for the animation's report.
 * m_tasks_data_ is set only from Open to Close, but task_id_ and task_params_ outlive it, so a
 * late report can still redraw its line.
 */
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/hint_choice.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/int_inventory/task_header_calls.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_look_calls.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {
constexpr std::string_view kTaskHeader = "int_taskheader";
constexpr std::string_view kTaskHeaderLook = "int_taskheader_taskpanel_impl";
}  // namespace

TaskPanelWidget::TaskPanelWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("ShowHoHint", [this](const Value&) { ShowHoHint(); });
}

TaskPanelLookCalls* TaskPanelWidget::Look() const {
  return world().FindAs<TaskPanelLookCalls>(TaskPanelLookCalls::kName);
}

void TaskPanelWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  // The choice is made once, here, so the task header must already be in the world for its variant
  // of the look to be loaded.
  const std::optional<std::string> look =
      world().Find(kTaskHeader) ? std::optional<std::string>(kTaskHeaderLook) : std::nullopt;
  world().hubs().interface.LoadImplementation("taskpanel", look);
  PlaceWidgetRoot(world(), kName, pos_z);
  event_anim_end_.clear();
  m_tasks_data_.reset();
  already_hide_ = true;
  // Old subscriptions go before new ones are made; otherwise a second Init would make each z
  // message shift the panel by two.
  Destroy();
  World* w = &world();
  platform::MessageBus& bus = platform.bus();
  subs_[0] = bus.Subscribe(std::string(platform::notices::kTexturesReloaded), [w](const Value&) {
    w->hubs().interface.WideScreenUpdate("taskpanel");
  });
  // The step is relative to the current pos_z: 10 becomes 9 on a decrease and 10 again on an
  // increase. The sender must therefore keep the two messages paired.
  auto shift = [w](double by) {
    platform::SceneGraph& scene = w->platform().scene();
    scene.SetNum(kName, Num::pos_z, scene.GetNum(kName, Num::pos_z) + by);
  };
  subs_[1] =
      bus.Subscribe(std::string(Command_TaskPanel_DecreaseZ), [shift](const Value&) { shift(-1); });
  subs_[2] =
      bus.Subscribe(std::string(Command_TaskPanel_IncreaseZ), [shift](const Value&) { shift(1); });
  subs_[3] = bus.Subscribe(std::string(platform::notices::kCheatKey),
                           [this](const Value& p) { OnCheatKey(p); });
}

bool TaskPanelWidget::Destroy() {
  for (platform::SubscriptionId& id : subs_) {
    if (id != platform::kNoSubscription) world().platform().bus().Unsubscribe(id);
    id = platform::kNoSubscription;
  }
  return true;
}

void TaskPanelWidget::Show(const TaskPanelList& list) { Open(list, false); }

void TaskPanelWidget::ShowForTaskHeader(const TaskPanelList& list) { Open(list, true); }

bool TaskPanelWidget::Hide() { return Close(false); }

void TaskPanelWidget::HideForTaskHeader() { Close(true); }

// Acts as a click on the header's task tab, and does nothing in a scene without a header.
void TaskPanelWidget::Switch() {
  if (auto* header = world().FindAs<TaskHeaderCalls>(kTaskHeader)) header->MouseDown("taskpanel");
}

// The id sent to the look is the one EventAnimEnd tests, for example "taskheader_show". If there
// is no look, or a header slide is wanted and the look has none, the end is run at once, so the
// panel still reaches its final state.
void TaskPanelWidget::Slide(bool show, bool for_header) {
  const std::string event_id =
      std::string(for_header ? "taskheader_" : "") + (show ? "show" : "hide");
  event_anim_end_[event_id] = {};
  TaskPanelLookCalls* look = Look();
  // The two call interfaces are unrelated classes, so only a dynamic_cast can cross between them.
  // A null look gives null here and falls through to the last branch.
  auto* header_look = dynamic_cast<TaskHeaderTaskPanelLookCalls*>(look);
  if (for_header && !header_look && look)
    world().log().Write("int_taskpanel: the look has no task-header slides");
  if (for_header && header_look) {
    if (show)
      header_look->TaskHeaderShowAnim(event_id);
    else
      header_look->TaskHeaderHideAnim(event_id);
  } else if (look && !for_header) {
    if (show)
      look->ShowAnim(event_id);
    else
      look->HideAnim(event_id);
  } else {
    EventAnimEnd(event_id);
  }
}

void TaskPanelWidget::Open(const TaskPanelList& list, bool for_header) {
  platform::SceneGraph& scene = world().platform().scene();
  // Finds are counted in this copy, so the caller's list stays as it was.
  m_tasks_data_ = list;
  StartTasksAfresh(*m_tasks_data_);
  already_hide_ = false;
  scene.SetNum(kBody, Num::active, 1);
  scene.SetNum(kBody, Num::visible, 1);
  task_id_.clear();
  task_params_.clear();
  TaskPanelLookCalls* look = Look();
  for (std::size_t i = 0; i < m_tasks_data_->size(); ++i) {
    const TaskPanelTask& task = (*m_tasks_data_)[i];
    const int line = static_cast<int>(i) + 1;
    // emplace keeps the first line when a name occurs twice.
    task_id_.emplace(task.name, line);
    if (line > kLines) continue;
    // The line's count is what remains to be found: it starts at the full count and CompleteTask
    // lowers it.
    task_params_[line] = {task.name, task.count, task.marked};
    if (look) look->SetTask(line, task_params_[line]);
  }
  for (int line = static_cast<int>(m_tasks_data_->size()) + 1; line <= kLines; ++line)
    if (look) look->SetTask(line, TaskLine{});
  Slide(true, for_header);
}

bool TaskPanelWidget::Close(bool for_header) {
  if (already_hide_) return true;
  already_hide_ = true;
  // Dropping the list before the slide stops finds, hints and the cheat key from acting on a panel
  // that is leaving.
  m_tasks_data_.reset();
  world().platform().scene().SetNum(kBody, Num::input, 0);
  Slide(false, for_header);
  return true;
}

void TaskPanelWidget::CompleteTask(const std::string& task_id, const std::string& object,
                                   bool no_anim) {
  platform::Platform& platform = world().platform();
  std::string found = object;
  // While a level loads, the object is deleted without an animation. Clearing the name keeps
  // EventAnimEnd from deleting it a second time.
  if (platform.device().LevelLoading() && !found.empty()) {
    platform.scene().Delete(found);
    found.clear();
    no_anim = true;
  }
  // Input goes off before the animation starts, so the object cannot be clicked again on its way
  // to the panel.
  if (!found.empty()) platform.scene().SetNum(found, Num::input, 0);
  const auto line = task_id_.find(task_id);
  if (!m_tasks_data_ || line == task_id_.end()) return;
  int left = 0;
  for (TaskPanelTask& task : *m_tasks_data_)
    if (task.name == task_id && task.collected < task.count) {
      // With a count of 3 and 1 collected, this find makes it 2 and leaves 1. A task already full
      // is skipped, so collected never passes count here.
      ++task.collected;
      left = task.count - task.collected;
    }
  if (task_params_.count(line->second)) task_params_[line->second].count = left;
  const std::string event = fmt::format("complete_task_{}_{}", line->second, left);
  // The record must be stored before the animation starts or the end is run, because EventAnimEnd
  // takes the task and the object from it.
  event_anim_end_[event] = {task_id, found};
  Switch();
  TaskPanelLookCalls* look = Look();
  if (look && !no_anim && !found.empty())
    look->CompleteTaskAnim(found, line->second, left, event);
  else
    EventAnimEnd(event);
}

// The colour changes at once; the whole line is redrawn when the mark or unmark id stored here is
// reported to EventAnimEnd. A task without a line is ignored.
void TaskPanelWidget::SetTaskMark(const std::string& task_id, int state) {
  const auto line = task_id_.find(task_id);
  if (line == task_id_.end() || !task_params_.count(line->second)) return;
  task_params_[line->second].marked = state;
  event_anim_end_[(state == 0 ? "unmark_task_" : "mark_task_") + task_id] = {task_id, ""};
  if (auto* look = Look()) look->SetLineColour(line->second, state == 1 ? 1 : 0);
}

std::optional<Value> TaskPanelWidget::GetHoHint() {
  if (!m_tasks_data_) return std::nullopt;
  ho::OpenEntries open;
  for (const TaskPanelTask& task : *m_tasks_data_)
    if (task.collected < task.count) open.push_back(&task.hint);
  const auto chosen = ho::ChooseHint(world(), open);
  if (!chosen) return std::nullopt;
  return ho::HintTable(world(), *chosen);
}

void TaskPanelWidget::ShowHoHint() {
  if (const auto hint = GetHoHint()) {
    ho::Send(world(), "Command_Effect_ShowHoHint", *hint);
    return;
  }
  ho::Send(world(), "Event_HoHint_NoObjects", Value::object());
  world().log().Write(std::string(ho::kNoTasksTrace));
}

void TaskPanelWidget::OnCheatKey(const Value& payload) {
  if (!m_tasks_data_ || m_tasks_data_->empty() || !ho::IsWinCheatKey(payload)) return;
  // rfind with position 0 tests the start of the name: "ho_attic" passes, "rm_ho" does not, and
  // neither does a missing room.
  if (world().hubs().common.GetCurrentRoom().value_or("").rfind("ho", 0) != 0) return;
  ho::Send(world(), "Event_DialogHo_Show", Value::object());
  if (auto* module = world().FindAs<SceneModule>(ho::RoomOnScreen(world()))) module->HoComplete();
}

void TaskPanelWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  const auto it = event_anim_end_.find(event_id);
  // Copied because the entry is erased next; an id without a record gives empty fields, which
  // match no object to delete.
  const AnimRecord rec = it != event_anim_end_.end() ? it->second : AnimRecord{};
  if (it != event_anim_end_.end() && event_id.find("complete_task") != std::string::npos)
    event_anim_end_.erase(it);
  if (event_id == "show" || event_id == "taskheader_show") {
    scene.SetNum(kBody, Num::input, 1);
  } else if (event_id == "hide" || event_id == "taskheader_hide") {
    scene.SetNum(kBody, Num::active, 0);
    scene.SetNum(kBody, Num::visible, 0);
  } else if (event_id.find("complete_task") != std::string::npos) {
    const auto line = task_id_.find(rec.task_id);
    if (line != task_id_.end() && task_params_.count(line->second))
      if (auto* look = Look()) look->SetTask(line->second, task_params_[line->second]);
    // Comes before the list check, so an object whose panel closed during its animation is still
    // removed.
    if (!rec.object.empty()) scene.Delete(rec.object);
    if (!m_tasks_data_) return;
    // completed is set here and not in CompleteTask, so the message waits for the animations. With
    // two tasks of count 1 found in quick succession, the first report completes one task and the
    // second sends the message.
    for (TaskPanelTask& task : *m_tasks_data_)
      if (task.name == rec.task_id && task.count == task.collected) task.completed = 1;
    const bool all = std::all_of(m_tasks_data_->begin(), m_tasks_data_->end(),
                                 [](const TaskPanelTask& t) { return t.completed == 1; });
    if (all) ho::Send(world(), "Event_DialogHo_Show", Value::object());
  } else if (event_id.find("unmark_task") != std::string::npos ||
             event_id.find("mark_task") != std::string::npos) {
    const auto line = task_id_.find(rec.task_id);
    if (line != task_id_.end() && task_params_.count(line->second))
      if (auto* look = Look()) look->SetTask(line->second, task_params_[line->second]);
  }
}

}  // namespace game
