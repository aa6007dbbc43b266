/*
 * Drives a strip with two tabs through the states hide, show and hiding, and keeps is_task_ in
 * step with the z messages it sends to the two panels. Show and Hide start an animation in the
 * look; its report comes back to EventAnimEnd, which finishes the change by opening the root's
 * input or by switching the root off. Both bring the tasks to the front first, so each run starts
 * from the same order. The inventory has input while its tab is chosen and again once the strip
 * has gone.
 */
#include "game/shared/interface/widgets/int_taskheader/taskheader_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_taskheader/taskheader_look_calls.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

TaskHeaderWidget::TaskHeaderWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Show", [this](const Value&) { Show(); });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("MouseDown", [this](const Value& args) {
    if (const auto tab = TextArg(args, 0)) MouseDown(*tab);
  });
  DefineOperation("EventAnimEnd", [this](const Value& args) {
    if (const auto id = TextArg(args, 0)) EventAnimEnd(*id);
  });
}

void TaskHeaderWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("taskheader", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  // Drops the subscription of an earlier Init, so that one texture reload does not run
  // WideScreenUpdate twice.
  Destroy();
  World* w = &world();
  textures_ = world().platform().bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("taskheader"); });
  // The panels start with the task list in front, so no message goes out.
  state_ = State::hide;
  is_task_ = true;
}

bool TaskHeaderWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

TaskHeaderLookCalls* TaskHeaderWidget::Look() const {
  auto* look = world().FindAs<TaskHeaderLookCalls>(TaskHeaderLookCalls::kName);
  if (!look) world().log().Write("int_taskheader: no look int_taskheader_impl");
  return look;
}

void TaskHeaderWidget::SwitchToInventory() {
  // Each message moves a panel by one relative step, so a repeat must send nothing. Two inventory
  // clicks without this test would lower the task panel by 2, and the next SwitchToTasks would
  // raise it by only 1.
  if (!is_task_) return;
  is_task_ = false;
  platform::MessageBus& bus = world().platform().bus();
  bus.Send(Command_TaskPanel_DecreaseZ);
  bus.Send(Command_Inventory_IncreaseZ);
}

void TaskHeaderWidget::SwitchToTasks() {
  if (is_task_) return;
  is_task_ = true;
  platform::MessageBus& bus = world().platform().bus();
  bus.Send(Command_TaskPanel_IncreaseZ);
  bus.Send(Command_Inventory_DecreaseZ);
}

void TaskHeaderWidget::SetInventoryInput(bool on) {
  world().hubs().interface.WidgetSetInput(InterfaceWidget_Inventory, on);
}

void TaskHeaderWidget::SetRootInput(bool on) {
  world().platform().scene().SetNum(kName, Num::input, on ? 1 : 0);
}

// The strip takes input only once its show animation has ended.
void TaskHeaderWidget::Show() {
  if (state_ == State::show) return;
  SwitchToTasks();
  state_ = State::show;
  SetInventoryInput(false);
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::active, 1);
  scene.SetNum(kName, Num::visible, 1);
  if (auto* look = Look()) look->ShowAnim("show");
}

bool TaskHeaderWidget::Hide() {
  if (state_ == State::hiding) return true;
  SwitchToTasks();
  state_ = State::hiding;
  SetInventoryInput(false);
  SetRootInput(false);
  // A hidden header hides too: its strip moves only while the root is active.
  world().platform().scene().SetNum(kName, Num::active, 1);
  // With no look nobody would report "hide", and the state would stay at hiding, so the end is run
  // directly.
  if (auto* look = Look())
    look->HideAnim("hide");
  else
    EventAnimEnd("hide");
  return true;
}

void TaskHeaderWidget::MouseDown(const std::string& tab) {
  // The task panel calls this with "taskpanel" on its finds, so a header that is hidden or on its
  // way out must ignore it.
  if (state_ != State::show) return;
  TaskHeaderLookCalls* look = Look();
  if (tab == "inventory") {
    SwitchToInventory();
    SetInventoryInput(true);
    if (look) look->InventoryActivateAnim();
  } else if (tab == "taskpanel") {
    SwitchToTasks();
    SetInventoryInput(false);
    if (look) look->TaskPanelActivateAnim();
  }
}

// A show's end gives the strip its input whatever the state; a hide's end
// acts only while that hide is still the latest request.
void TaskHeaderWidget::EventAnimEnd(const std::string& event_id) {
  if (event_id == "show") {
    SetRootInput(true);
    return;
  }
  if (event_id != "hide" || state_ != State::hiding) return;
  state_ = State::hide;
  SwitchToTasks();
  // Show, Hide and the task tab take the inventory's input away; with the strip gone no tab click
  // could give it back.
  SetInventoryInput(true);
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::active, 0);
  scene.SetNum(kName, Num::visible, 0);
}

}  // namespace game
