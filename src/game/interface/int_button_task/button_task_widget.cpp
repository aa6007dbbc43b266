/*
 * Keeps the current key task and lets a press open the task dialog with it or close the dialog if
 * it is shown. Update sets both the task and whether the button takes input, and it can be called
 * directly or as an operation with checked arguments. Init needs the widget root before it can
 * place the button in its slot and bind the handlers.
 */
#include "game/interface/int_button_task/button_task_widget.h"

#include <fmt/format.h>

#include "game/interface/key_tasks.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

ButtonTaskWidget::ButtonTaskWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Update", [this](const Value& args) {
    // A wrong call is logged and changes nothing; arguments after the second are ignored.
    if (!args.is_array() || args.size() < 2 || !args[0].is_boolean() || !args[1].is_string()) {
      world().log().Write(fmt::format("{}.Update: wants (enabled, task)", kName));
      return;
    }
    Update(args[0].get<bool>(), args[1].get<std::string>());
  });
}

void ButtonTaskWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetInSlot(world(), kName, kSlot, pos_z);
  Bind();
}

void ButtonTaskWidget::Bind() {
  auto on = [this](InputEvent event, std::function<void()> fn) {
    SetObjectHandler(world(), kButton, event, std::move(fn));
  };
  on(InputEvent::MouseDown, [this] { MouseDown(); });
  on(InputEvent::MouseEnter, [this] { Hover(true); });
  on(InputEvent::MouseLeave, [this] { Hover(false); });
}

// The task is stored even when the button is disabled. Input and the not-active sprite switch in
// opposite directions: disabled means input 0 and sprite alpha 1.
void ButtonTaskWidget::Update(bool enabled, const std::string& task) {
  task_ = task;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kButton, Num::input, enabled ? 1.0 : 0.0);
  scene.SetNum(kNotActive, Num::alp, enabled ? 0.0 : 1.0);
}

bool ButtonTaskWidget::MouseDown() {
  Interface& hud = world().hubs().interface;
  // The dialog itself is asked on each press, so there is no open flag here to go stale. A missing
  // dialog counts as not shown.
  const auto* dialog = world().FindAs<KeyTaskDialogCalls>(KeyTasks::kDialog);
  if (dialog && dialog->IsShown()) {
    hud.DialogTaskHide();
    return true;
  }
  if (overlays::OnDevice(world())) overlays::Report(world(), Value{{"event", "task_button"}});
  hud.DialogTaskShow(task_, "current_task", nullptr, std::nullopt);
  return true;
}

void ButtonTaskWidget::Hover(bool enter) {
  Interface& hud = world().hubs().interface;
  if (enter)
    hud.InventoryOpen();
  else
    hud.InventoryClose();
  overlays::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  FocusFadeTo(world().platform(), kFocus, enter ? 1.0 : 0.0);
}

}  // namespace game
