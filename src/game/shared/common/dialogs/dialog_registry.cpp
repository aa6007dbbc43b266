#include "game/shared/common/dialogs/dialog_registry.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/message_box.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

constexpr platform::Vec2 kCentre{512.0, 384.0};
constexpr const char* kSlots[] = {"left", "center", "right"};

}  // namespace

void DialogRegistry::Add(const std::string& name, DialogHandler handler) {
  dialogs_.insert_or_assign(name, std::move(handler));
}

const DialogHandler* DialogRegistry::Find(const std::string& name) const {
  const auto it = dialogs_.find(name);
  return it == dialogs_.end() ? nullptr : &it->second;
}

void DialogRegistry::DialogWindowShow(const std::string& name,
                                      const std::optional<std::string>& param, bool from_pointer) {
  if (!Find(name)) {
    world_.log().Write(fmt::format("common.DialogWindowShow: no dialog '{}'; nothing shown", name));
    return;
  }
  const platform::Vec2 at = from_pointer ? dialogs::Pointer(world_) : kCentre;
  const std::string text = param.value_or(std::string());
  const platform::Vec2 place =
      name == MessageBox::kName ? MessageBox::PlaceOf(text).value_or(kCentre) : kCentre;
  world_.hubs().interface.WindowShow(
      std::string(paths::kCommonImpl), "common_impl", WindowOf(name),
      [this, name, text, at] { RunOpen(name, text, at); },
      {.start = Value::array({at.x, at.y}), .end = Value::array({place.x, place.y})});
}

void DialogRegistry::RunOpen(const std::string& name, const std::string& param, platform::Vec2 at) {
  const DialogHandler* dialog = Find(name);
  if (dialog && dialog->Open) dialog->Open(param, at);
}

void DialogRegistry::DialogWindowHide(const std::string& name) {
  world_.hubs().interface.WindowHide(WindowOf(name));
}

std::optional<std::string> DialogRegistry::WindowAbove(const std::string& name) const {
  const auto* windows = world_.FindAs<WindowWidget>(WindowWidget::kName);
  if (!windows) return std::nullopt;
  const std::vector<std::string>& stack = windows->Stack();
  const auto it = std::ranges::find(stack, WindowOf(name));
  if (it == stack.end() || std::next(it) == stack.end()) return std::nullopt;
  return stack.back();
}

void DialogRegistry::ButtonMouseDown(const std::string& name, const std::string& button,
                                     const std::string& param) {
  // The window's own objects keep their input while it is shaded, so a press
  // can reach them where the window above leaves a gap: the profile list's
  // Delete beneath the add-profile dialog would ask to delete nobody.
  if (const std::optional<std::string> above = WindowAbove(name)) {
    world_.log().Write(
        fmt::format("dialog.ButtonMouseDown: '{}' lies beneath '{}'; the press on "
                    "'{}' is ignored",
                    name, *above, button));
    return;
  }
  world_.hubs().common_impl.DialogButtonMouseDown(name, button, param);
  const DialogHandler* dialog = Find(name);
  if (!dialog || !dialog->ButtonMouseDown) {
    world_.log().Write(fmt::format("dialog.ButtonMouseDown: no dialog '{}'; skipped", name));
    return;
  }
  // A copy: the handler may replace its dialog while it runs.
  const auto handler = dialog->ButtonMouseDown;
  handler(button, param);
}

void DialogRegistry::ButtonsSet(const std::string& name, const Value& table,
                                const std::string& key) {
  if (!table.is_object()) return;
  // A caller the table does not know gets the dialog's own default set, so
  // the window never keeps the buttons of its data or of its last caller.
  std::string row = key;
  if (!table.contains(row) || !table[row].is_array()) {
    world_.log().Write(fmt::format("dialog.ButtonsSet: '{}' has no buttons for '{}'", name, key));
    row = std::string(dialogs::kDefaultButtons);
  }
  if (!table.contains(row) || !table[row].is_array()) return;
  const Value& flags = table[row];
  for (std::size_t i = 0; i < 3; ++i) {
    const bool on = i < flags.size() && flags[i].is_boolean() && flags[i].get<bool>();
    dialogs::SetSwitches(world_, ButtonOf(name, kSlots[i]), on);
  }
}

}  // namespace game
