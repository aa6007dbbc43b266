/*
 * Shows a legal text as a column of cloned line objects and scrolls it by dragging either the text
 * or the thumb. Opening fetches and stacks the lines, and their total height gives the scroll
 * bounds used by every later drag step. Both kinds of drag end up in DragProcess, which moves the
 * text root and derives the thumb's place from it. Whether scroll_direction_ holds a value tells a
 * thumb drag from a text drag. Native dragging is off from opening until Close.
 */
#include "game/levels/common/port/port_dialog/privacy_dialog.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr double kFrameWidth = 1024;
constexpr double kFrameHeight = 713;

std::string Upper(std::string s) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void PrivacyDialog::NativeDrag(bool on) {
  Native(platform::account_calls::kSetNativeDrag, Value{{"enabled", on ? 1 : 0}});
}

// The order counts: the lines must be laid out before the bounds can be computed, and the handlers
// are hung last, when the bounds and the starting position are set.
void PrivacyDialog::Prepare() {
  NativeDrag(false);
  frame().SetDialogBackSize("dialog_privacy", kFrameWidth, kFrameHeight);
  const Value text =
      Native(platform::account_calls::kGetLegalText, Value{{"lang", "en"}, {"type", type_}});
  // Any answer that is not a string is treated as an empty text.
  const double height =
      LayOutLines(privacy_scroll::SplitLines(text.is_string() ? text.get<std::string>() : ""));
  bounds_ = privacy_scroll::BoundsFor(height);
  scene().SetNum(kRoot, Num::pos_y, 0);
  SetTitle();
  StretchTrack();
  PlaceThumb(privacy_scroll::kThumbTop);
  HangHandlers();
}

// Stacks the lines downwards and returns their total height. Lines of height 20 and 30 land at y 0
// and 20, and the result is 50.
double PrivacyDialog::LayOutLines(const std::vector<std::string>& lines) {
  platform::SceneGraph& s = scene();
  // Clones from an earlier opening are detached first, so a shorter text shows no leftover lines;
  // those still needed are attached again below instead of being cloned twice.
  for (const std::string& child : s.ChildNames(kRoot)) s.Detach(child);
  double bottom = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string name = fmt::format("{}_{}", kLine, i + 1);
    if (!s.Exists(name))
      s.Clone(kLine, fmt::format("_{}", i + 1), kRoot);
    else
      s.Attach(name, kRoot);
    if (!s.Exists(name)) continue;
    s.SetNum(name, Num::raw_text, 1);
    s.SetParam(name, "text", Value(lines[i]));
    s.SetNum(name, Num::pos_y, bottom);
    // Measured only after the text is set, since the height depends on it.
    bottom += frame().GetObjectDrawSize(name).y;
  }
  return bottom;
}

void PrivacyDialog::SetTitle() {
  const std::string title = "txt_dialog_privacy_title";
  const std::string text = world().platform().strings().Text("str_" + type_ + "_title");
  scene().SetNum(title, Num::raw_text, 1);
  scene().SetParam(title, "text", Value(Upper(text)));
}

void PrivacyDialog::StretchTrack() {
  const std::string track = "grd_dialog_privacy_scroll";
  Value points = scene().GetParam(track, "points");
  if (!points.is_array()) return;
  // Changes only the y of a point that exists and has two coordinates, so a track with fewer
  // points is left partly or wholly as it was.
  const auto set_y = [&points](std::size_t i, double y) {
    if (i < points.size() && points[i].is_array() && points[i].size() > 1) points[i][1] = y;
  };
  set_y(4, 500);
  set_y(5, 500);
  set_y(6, privacy_scroll::kVisibleHeight);
  set_y(7, privacy_scroll::kVisibleHeight);
  scene().SetParam(track, "points", points);
}

// The visible thumb and its input area are separate objects and must move together, or the thumb
// could not be grabbed where it is drawn.
void PrivacyDialog::PlaceThumb(double y) {
  scene().SetNum(kThumb, Num::pos_y, y);
  scene().SetNum(kThumbInput, Num::pos_y, y);
}

void PrivacyDialog::HangHandlers() {
  platform::SceneGraph& s = scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  // The handlers hold the dialog weakly, so they do not keep it alive and do nothing once it is
  // gone. This needs the dialog to be owned by a shared pointer.
  const std::weak_ptr<PrivacyDialog> weak = weak_from_this();
  const auto bind = [&](std::string_view object, InputEvent e, void (PrivacyDialog::*step)()) {
    s.SetHandler(object, e, platform::Handler{owner, [weak, step](const Value&) {
                                                if (auto self = weak.lock()) ((*self).*step)();
                                              }});
  };
  bind(kDrag, InputEvent::DragStart, &PrivacyDialog::BeginDrag);
  bind(kDrag, InputEvent::MouseDown, &PrivacyDialog::BeginDrag);
  bind(kDrag, InputEvent::Drag, &PrivacyDialog::DragProcess);
  bind(kDrag, InputEvent::Drop, &PrivacyDialog::EndDrag);
  bind(kThumbInput, InputEvent::DragStart, &PrivacyDialog::BeginScrollDrag);
  bind(kThumbInput, InputEvent::MouseDown, &PrivacyDialog::BeginScrollDrag);
  bind(kThumbInput, InputEvent::Drag, &PrivacyDialog::DragScrollProcess);
  bind(kThumbInput, InputEvent::Drop, &PrivacyDialog::EndScrollDrag);
  drag_home_ = {s.GetNum(kDrag, Num::pos_x), s.GetNum(kDrag, Num::pos_y)};
}

double PrivacyDialog::PointerY() { return dialogs::Pointer(world()).y; }

void PrivacyDialog::BeginDrag() { cursor_y_ = PointerY(); }

// Scrolls by the pointer's movement since the last step, not since the start of the drag. A
// pointer going from 300 to 290 passes -10 to Step, and cursor_y_ then becomes 290, so no movement
// is counted twice.
void PrivacyDialog::DragProcess() {
  platform::SceneGraph& s = scene();
  // The drag area only carries the pointer: it stays where it stands.
  s.SetNum(kDrag, Num::pos_x, drag_home_.x);
  s.SetNum(kDrag, Num::pos_y, drag_home_.y);
  const double y = PointerY();
  const double step = privacy_scroll::Step(y - cursor_y_, scroll_direction_.has_value(), bounds_);
  // Clamping the new position keeps the text within its bounds however far the pointer goes, and
  // the thumb follows the clamped value.
  const double root = privacy_scroll::Clamp(s.GetNum(kRoot, Num::pos_y) + step, bounds_);
  s.SetNum(kRoot, Num::pos_y, root);
  cursor_y_ = y;
  PlaceThumb(privacy_scroll::ThumbY(root, bounds_));
}

void PrivacyDialog::EndDrag() {
  // The platform drag moved from the thumb to the drag area: its drop ends the thumb drag.
  if (scroll_direction_) {
    EndScrollDrag();
    return;
  }
  DragProcess();
}

// Hands the platform's drag over from the thumb to the drag area, so one object carries both kinds
// of drag. The flag is set before the new drag starts, so DragProcess and EndDrag see a thumb drag
// from its first event.
void PrivacyDialog::BeginScrollDrag() {
  platform::InputSystem& input = world().platform().input();
  input.StopDrag();
  scroll_direction_ = -1;
  input.StartDrag(kDrag);
  BeginDrag();
}

void PrivacyDialog::DragScrollProcess() {
  scroll_direction_ = -1;
  DragProcess();
}

void PrivacyDialog::EndScrollDrag() {
  // Cleared before StopDrag, so a drop that reaches EndDrag from here on takes its plain branch
  // and does not come back to this method.
  scroll_direction_.reset();
  world().platform().input().StopDrag();
  DragProcess();
}

// Every button closes the dialog, whatever its name.
void PrivacyDialog::ButtonMouseDown(const std::string&) {
  ClickSound();
  Close();
}

void PrivacyDialog::Close() {
  // Undoes the switch-off made in Prepare; without it native dragging would stay disabled after
  // the window is hidden.
  NativeDrag(true);
  PortWindowDialog::Close();
}

}  // namespace game
