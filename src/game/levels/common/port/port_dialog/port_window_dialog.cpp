/*
 * Carries the shared behaviour of port dialogs that have their own window. The registry's handler
 * calls Open, Close and ButtonMouseDown; Open restores the back and lets the subclass lay itself
 * out through Prepare. The remaining helpers reach the scene, the native bridge and the hubs
 * through the frame, which is held by reference and must outlive the dialog.
 */
#include "game/levels/common/port/port_dialog/port_window_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

PortWindowDialog::PortWindowDialog(PortDialogFrame& frame, Setup setup)
    : frame_(frame), setup_(std::move(setup)) {}

World& PortWindowDialog::world() { return frame_.world(); }
platform::SceneGraph& PortWindowDialog::scene() { return world().platform().scene(); }

void PortWindowDialog::Open() {
  // Close may have left the back at alpha 0, so it is restored on every opening; a window without
  // a back sprite is accepted.
  if (scene().Exists(BackSprite())) scene().SetNum(BackSprite(), Num::alp, 1);
  Prepare();
}

void PortWindowDialog::Close() {
  if (setup_.fade_back_on_close && scene().Exists(BackSprite()))
    scene().SetNum(BackSprite(), Num::alp, 0);
  HideWindow();
}

void PortWindowDialog::ClickSound() { world().hubs().common.button_click_sound(); }

void PortWindowDialog::HideWindow() { world().hubs().common.DialogWindowHide(setup_.name); }

Value PortWindowDialog::Native(std::string_view call, const Value& fields) {
  return world().platform().bridge().Call(call, fields);
}

void PortWindowDialog::AskNativeShow(const std::string& dialog) {
  Native(platform::NativeBridge::kPortWindow, Value{{"args", {"dialog", "show", dialog}}});
}

// A missing room and an operation that reports failure end in the same log line, and the caller is
// not told.
void PortWindowDialog::CallRoom(std::string_view room, std::string_view op) {
  const GameModule* found = world().Find(room);
  if (found && found->CallOperation(op)) return;
  world().log().Write(fmt::format("port_dialog: {}.{} is not available; skipped", room, op));
}

void PortWindowDialog::LayOutDecoratedFrame(double width, double height) {
  frame_.SetDecoratedDialogBackSize("dialog_" + setup_.name, width, height);
  const std::string decor = "obj_dialog_" + setup_.name + "_decor";
  // The grid is centred, so its top lies at -height / 2: a height of 400 puts the decoration at
  // -200 + 41 - 50 = -209.
  if (scene().Exists(decor)) scene().SetNum(decor, Num::pos_y, -height / 2 + 41 - 50);
}

void PortWindowDialog::SetInputSpan(std::string_view object, std::optional<double> x,
                                    double width) {
  platform::SceneGraph& s = scene();
  const platform::Object* o = s.Find(object);
  if (!o) {
    world().log().Write(fmt::format("port_dialog: no object '{}' to take input", object));
    return;
  }
  // Read before any field is written, because y, the height and an omitted x are copied from the
  // current rectangle.
  const platform::Rect now = s.InputRect(*o);
  s.SetNum(object, Num::inputrect_init, 1);
  s.SetNum(object, Num::inputrect_x, x.value_or(now.x));
  s.SetNum(object, Num::inputrect_y, now.y);
  s.SetNum(object, Num::inputrect_w, width);
  s.SetNum(object, Num::inputrect_h, now.h);
}

// Measures both captions and gives both buttons the larger width, so captions of 120 and 180 make
// two buttons set to 180.
void PortWindowDialog::SizeButtonPair(std::string_view first, std::string_view second) {
  const std::string stem = "dialog_" + setup_.name + "_button_";
  const double width = std::max(frame_.GetObjectDrawSize("txt_" + stem + std::string(first)).x,
                                frame_.GetObjectDrawSize("txt_" + stem + std::string(second)).x);
  for (std::string_view side : {first, second})
    world().hubs().port_common.SetButtonWidth(stem + std::string(side), width);
}

// Each callback holds its own shared pointer, so the dialog lives while any of them does. The
// window position and the second button argument are dropped here.
void AddPortDialog(PortDialogFrame& frame, const std::shared_ptr<PortWindowDialog>& dialog) {
  DialogHandler h;
  h.Open = [dialog](const std::string&, platform::Vec2) { dialog->Open(); };
  h.Close = [dialog] { dialog->Close(); };
  h.ButtonMouseDown = [dialog](const std::string& button, const std::string&) {
    dialog->ButtonMouseDown(button);
  };
  frame.world().hubs().common.DialogAdd(dialog->name(), std::move(h));
}

}  // namespace game
