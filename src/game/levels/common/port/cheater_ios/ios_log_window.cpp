/*
 * Copies trace lines into a buffer and shows them in a window that one button opens and closes.
 * Bind must run first; from then on Show and Hide swap the button's handler between them. The
 * first Show installs the log tap if SwitchOn has not run yet, and the tap stays until the
 * destructor, so lines keep collecting while the window is hidden. Dragging the thumb moves the
 * text by the matching share of its height.
 */
#include "game/levels/common/port/cheater_ios/ios_log_window.h"

#ifdef HOG_CHEATS

#include <algorithm>

#include "game/levels/common/port/cheater_ios/ios_scene.h"

namespace game {

using platform::Num;

IosLogWindow::~IosLogWindow() {
  // The tap captures this, so it has to go before the buffer does.
  if (switched_) world_.platform().log().SetTap({});
}

void IosLogWindow::Bind() {
  BindButton(true);
  ios_scene::OnDown(world_, kThumb, [this] { ScrollDrag(); });
  platform::Platform& p = world_.platform();
  if (p.scene().Exists(kThumb))
    p.scene().SetHandler(kThumb, platform::InputEvent::Drag,
                         platform::Handler{p.lifetime().Current(),
                                           [this](const platform::Value&) { ScrollDrag(); }});
  if (p.scene().Exists(kThumb))
    p.scene().SetHandler(kThumb, platform::InputEvent::Drop,
                         platform::Handler{p.lifetime().Current(),
                                           [this](const platform::Value&) { ScrollDragDrop(); }});
}

void IosLogWindow::BindButton(bool to_show) {
  if (to_show)
    ios_scene::OnDown(world_, kButton, [this] { Show(); });
  else
    ios_scene::OnDown(world_, kButton, [this] { Hide(); });
}

void IosLogWindow::SwitchOn() {
  if (switched_) return;
  switched_ = true;
  // The lines still reach the debug log; the buffer is a copy.
  world_.platform().log().SetTap([this](std::string_view line) { buffer_.Add(line); });
}

void IosLogWindow::Show() {
  SwitchOn();
  ios_scene::Set(world_, kWindow, Num::visible, 1);
  ios_scene::Set(world_, kWindow, Num::input, 1);
  // Lines logged while the window is open reach buffer_ but show only at the next Show.
  ios_scene::Text(world_, kText, buffer_.Text());
  BindButton(false);
}

void IosLogWindow::Hide() {
  ios_scene::Set(world_, kWindow, Num::visible, 0);
  ios_scene::Set(world_, kWindow, Num::input, 0);
  BindButton(true);
  // Puts thumb, anchor and text back to the start for the next opening.
  for (std::string_view o : {kThumb, kAnchor}) {
    ios_scene::Set(world_, o, Num::pos_x, 0);
    ios_scene::Set(world_, o, Num::pos_y, kThumbStart);
  }
  ios_scene::Set(world_, kText, Num::pos_y, 0);
  ios_scene::Text(world_, kText, "");
}

void IosLogWindow::ScrollDrag() {
  platform::Platform& p = world_.platform();
  const platform::Vec2 pointer = p.input().Pointer();
  const platform::Vec2 field =
      p.scene().SceneToLocal(platform::roots::kLevel, pointer).value_or(pointer);
  // The travel is 581: halfway, at y = 425.5, the thumb stands at 14.5 and the text is up by half
  // its height.
  const double y = std::clamp(field.y, kCursorTop, kCursorBottom);
  ios_scene::Set(world_, kThumb, Num::pos_y, kThumbStart + (y - kCursorTop));
  const platform::Object* text = p.scene().Find(kText);
  const double height = text ? p.scene().DrawnSize(*text).y : 0.0;
  ios_scene::Set(world_, kText, Num::pos_y,
                 -height * (y - kCursorTop) / (kCursorBottom - kCursorTop));
}

void IosLogWindow::ScrollDragDrop() {
  platform::SceneGraph& scene = world_.platform().scene();
  ios_scene::Set(world_, kAnchor, Num::pos_x, scene.GetNum(kThumb, Num::pos_x));
  ios_scene::Set(world_, kAnchor, Num::pos_y, scene.GetNum(kThumb, Num::pos_y));
}

}  // namespace game

#endif  // HOG_CHEATS
