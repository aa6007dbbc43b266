/*
 * Keeps the profile's current task, the key-task button and the dialog in step. KeyTaskAdd and
 * KeyTaskDone change the record and pass the change to the button, while KeyUpdate only brings the
 * button in line with the record. Both widgets are looked up at each call, and the record is
 * written whether or not they are there.
 */
#include "game/interface/key_tasks.h"

#include <fmt/format.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/key_task_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"

namespace game {

void KeyTasks::Publish() {
  Interface& hub = world_.hubs().interface;
  // The two adders need only the world. The operations after them capture `this`, so the KeyTasks
  // object has to outlive their use.
  World* w = &world_;
  hub.ButtonTaskAdd = [w](std::optional<int> z) {
    w->hubs().interface.CustomWidgetAdd(InterfaceWidget_BtnTask, std::string(kButtonPath),
                                        std::string(kButton), z);
  };
  hub.DialogTaskAdd = [w](std::optional<int> z) {
    w->hubs().interface.CustomWidgetAdd(InterfaceWidget_Dialog_Task, std::string(kDialogPath),
                                        std::string(kDialog), z);
  };
  hub.DialogTaskShow = [this](const std::string& task, const std::string& state,
                              std::function<void()> end, std::optional<bool> lock) {
    DialogTaskShow(task, state, std::move(end), lock);
  };
  hub.DialogTaskHide = [this] { DialogTaskHide(); };
  // The runtime flag of an added task is accepted and not used.
  hub.KeyTaskAdd = [this](const std::string& task, std::optional<bool>, std::function<void()> end,
                          std::optional<bool> lock) { KeyTaskAdd(task, std::move(end), lock); };
  hub.KeyTaskDone = [this](const std::string& task, std::optional<bool> runtime,
                           std::function<void()> end, const std::optional<std::string>& next) {
    // A runtime flag left unset counts as false, so the finished task is not announced.
    KeyTaskDone(task, runtime.value_or(false), std::move(end), next);
  };
  hub.KeyUpdate = [this] { KeyUpdate(); };
}

void KeyTasks::UpdateButton(bool enabled, const std::string& task) {
  GameModule* found = world_.Find(kButton);
  if (!found) return;
  // A missing button is passed over silently; a module of the wrong type under its name is logged.
  if (auto* button = dynamic_cast<KeyTaskButtonCalls*>(found))
    button->Update(enabled, task);
  else
    world_.log().Write(fmt::format("interface: {} is no key-task button; skipped", kButton));
}

// The profile is not written here: the next save of the framework takes it.
void KeyTasks::KeyTaskAdd(const std::string& task, std::function<void()> func_end,
                          std::optional<bool> lock) {
  world_.record().task_current = task;
  UpdateButton(true, task);
  DialogTaskShow(task, "new_task", std::move(func_end), lock);
}

void KeyTasks::KeyTaskDone(const std::string& task, bool runtime, std::function<void()> func_end,
                           const std::optional<std::string>& new_task) {
  // `func_end` goes to the dialog alone, so it is handed on only for a runtime completion.
  if (runtime) DialogTaskShow(task, "done_task", std::move(func_end), std::nullopt);
  // Without a next task the record becomes "none" and the button gets (false, "none"). With
  // "find_key" the record takes that name and the button gets (true, "find_key"); the dialog does
  // not announce it here.
  const std::string next = new_task.value_or(std::string(kNone));
  world_.record().task_current = next;
  UpdateButton(new_task.has_value(), next);
}

void KeyTasks::KeyUpdate() {
  const std::string& current = world_.record().task_current;
  // An empty record and "none" both mean no task, and the button is told "none" for either.
  const bool active = !current.empty() && current != kNone;
  UpdateButton(active, active ? current : std::string(kNone));
}

void KeyTasks::DialogTaskShow(const std::string& task, const std::string& state,
                              std::function<void()> func_end, std::optional<bool> lock) {
  auto* dialog = dynamic_cast<KeyTaskDialogCalls*>(world_.Find(kDialog));
  if (!dialog) return;
  // A call that closes the dialog drops its own task and callback and plays no sound. IsShown is
  // still false during the slide-in, so a second call in that time goes on to Show.
  if (dialog->IsShown()) {
    DialogTaskHide();
    return;
  }
  world_.hubs().common_impl.PlayAudio("sfx", std::string(kSound), {});
  dialog->Show(KeyTaskRecord{task, state, std::move(func_end), lock});
}

void KeyTasks::DialogTaskHide() {
  auto* widget = world_.FindAs<HudWidget>(kDialog);
  // Hide comes from HudWidget and IsShown from KeyTaskDialogCalls, so the one object is needed
  // under both types. The cast of a null widget is null, so checking `dialog` covers both.
  const auto* dialog = dynamic_cast<const KeyTaskDialogCalls*>(widget);
  if (dialog && dialog->IsShown()) widget->Hide();
}

}  // namespace game
