/*
 * Shows one text in a frame sized to it and keeps a matching entry on the modal list. Show sets
 * the text, measures it, sizes the frame, places the dialog and starts the fade; Hide takes the
 * entry off and starts the closing fade. The panel's switches go off when the look reports that
 * this fade has ended. The shown flag ties the two together, so one Show is matched by one
 * removal.
 */
#include "game/shared/interface/widgets/int_dialog/dialog_widget.h"

#include <algorithm>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_dialog/dialog_look_calls.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

DialogWidget::DialogWidget() : HudWidget(std::string(kName)) {}

void DialogWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("dialog", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  shown_ = false;
}

DialogLookCalls* DialogWidget::Look() const {
  return world().FindAs<DialogLookCalls>(DialogLookCalls::kName);
}

// Needs the text object to exist, which Show checks first, and its new text to be set already.
// With the fallback limits, a text drawn 300 by 100 gives 350 by 150, and the height is then
// raised to 200, so the frame is 350 by 200.
GridSize DialogWidget::FrameFor(const ConstantLook& constants) const {
  const platform::SceneGraph& scene = world().platform().scene();
  const platform::Vec2 drawn = scene.DrawnSize(*scene.Find(kText));
  // The text is not cut: a longer one overhangs the frame.
  const double w =
      std::clamp(drawn.x + constants.ConstantOr("GRID_BORDER_W", 50),
                 constants.ConstantOr("MIN_W", 220), constants.ConstantOr("MAX_W", 600));
  const double h =
      std::clamp(drawn.y + constants.ConstantOr("GRID_BORDER_H", 50),
                 constants.ConstantOr("MIN_H", 200), constants.ConstantOr("MAX_H", 500));
  return {w, h};
}

void DialogWidget::SetPanel(bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::input, Num::visible, Num::active})
    scene.SetNum(DialogLookCalls::kPanel, n, on ? 1.0 : 0.0);
}

void DialogWidget::Show(const std::string& text, double x, double y, const Value& extended) {
  DialogLookCalls* look = Look();
  const ConstantLook* constants = world().FindAs<ConstantLook>(DialogLookCalls::kName);
  platform::SceneGraph& scene = world().platform().scene();
  // The look module has to offer both interfaces, the animations and the constants. The check
  // comes before any change, so a failed Show leaves a dialog already on screen as it was.
  if (!look || !constants || !scene.Exists(kText)) {
    world().log().Write("int_dialog: its look is not loaded; nothing shown");
    return;
  }
  scene.SetParam(kText, "text", text);
  const GridSize size = FrameFor(*constants);
  world().hubs().interface.FrameGridSet(
      std::string(kName),
      GridParams{size.width, size.height, constants->ConstantOr("GRID_CORNER_W", 79),
                 constants->ConstantOr("GRID_CORNER_H", 79), constants->ConstantOr("GRID_MID_W", 2),
                 constants->ConstantOr("GRID_MID_H", 2)});
  scene.SetNum(kName, Num::pos_x, x);
  scene.SetNum(kName, Num::pos_y, y);
  // The look goes back to its parent's origin, so the position set on the root alone places the
  // dialog.
  scene.SetNum(DialogLookCalls::kName, Num::pos_x, 0);
  scene.SetNum(DialogLookCalls::kName, Num::pos_y, 0);
  // Clickable at once, so the player can close it while it fades in.
  SetPanel(true);
  // A dialog on screen already has its entry; a second one would outlive it.
  if (!shown_) world().hubs().interface.AddIntToList(std::string(kName));
  shown_ = true;
  look->ShowAnim("show", extended, size);
}

void DialogWidget::Hide(const Value& extended) {
  // A closed dialog has no entry: another widget's must stay where it is.
  if (!shown_) return;
  // Cleared first, so a second click during the fade returns early and does not search the modal
  // list again.
  shown_ = false;
  world().platform().scene().SetNum(DialogLookCalls::kPanel, Num::input, 0);
  RemoveOwnEntry();
  if (DialogLookCalls* look = Look()) look->HideAnim("hide", extended);
}

bool DialogWidget::Hide() {
  Hide(Value());
  return true;
}

bool DialogWidget::MouseDown() {
  Hide(Value());
  return true;
}

// Takes entries off the top until its own comes up, then puts the others back in reverse. With A,
// int_dialog, B, C and C on top, it removes C, B and int_dialog, then adds B and C, leaving A, B,
// C. If its own entry is absent, the whole list is emptied and rebuilt in the same order.
void DialogWidget::RemoveOwnEntry() {
  Interface& hub = world().hubs().interface;
  std::vector<std::string> above;
  bool found = false;
  while (const std::optional<std::string> top = hub.GetIntShown()) {
    hub.RemoveIntFromList();
    if (*top == kName) {
      found = true;
      break;
    }
    above.push_back(*top);
  }
  if (!found) world().log().Write("int_dialog: its modal entry was already taken off");
  for (auto it = above.rbegin(); it != above.rend(); ++it) hub.AddIntToList(*it);
}

void DialogWidget::EventAnimEnd(const std::string& event_id) {
  if (event_id == "show") SetPanel(true);
  else if (event_id == "hide") SetPanel(false);
}

}  // namespace game
