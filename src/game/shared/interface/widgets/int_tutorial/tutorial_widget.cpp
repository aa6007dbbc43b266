/*
 * Shows a tutorial text in a frame sized to fit it, with optional arrows, and reports the button
 * pressed. After Init exactly one of closed_, showing_, shown_ and closing_ is true, and they
 * follow one another in that order; a call that comes out of turn changes none of them. Show
 * measures the text, sizes and places the frame, then starts the look's animation. The look's
 * reports, or the two Force methods, move the panel on through EventAnimEnd.
 */
#include "game/shared/interface/widgets/int_tutorial/tutorial_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

TutorialWidget::TutorialWidget() : HudWidget(std::string(kName)) {
  DefineOperation("MouseDown", [this](const Value& args) { MouseDown(TextArg(args, 0).value_or("")); });
}

void TutorialWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("tutorial", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  platform::SceneGraph& scene = world().platform().scene();
  // Back to closed whatever was under way, so a report from an earlier animation finds its flag
  // off and is ignored.
  showing_ = shown_ = closing_ = input_ = false;
  closed_ = true;
  arrows_amount_.reset();
  if (scene.Exists(kTimer) && scene.Exists(InterfaceWidget_Top_Name))
    scene.Attach(kTimer, InterfaceWidget_Top_Name);
}

TutorialLookCalls* TutorialWidget::Look() const {
  return world().FindAs<TutorialLookCalls>(TutorialLookCalls::kName);
}

// Both layers are set on each call, so neither keeps a value from an earlier stage.
void TutorialWidget::SetLayers(bool block, bool click_area) {
  platform::SceneGraph& scene = world().platform().scene();
  overlays::SetInput(scene, kBlock, block);
  overlays::SetInput(scene, kClickArea, click_area);
}

// A box placed near a side of the field stays whole on the visible strip.
double TutorialWidget::InsideStrip(double x, double width) const {
  // side is how far the visible strip reaches past the field on each side, negative if the strip
  // is narrower. With a field of 1000 and a window of 1200 it is 100, so the centre of a box 300
  // wide is held between 50 and 950.
  const double side = (world().platform().device().AppSize().w - kFieldW) / 2.0;
  const double left = -side + width / 2.0, right = kFieldW + side - width / 2.0;
  // A box wider than the strip gives left > right, for which std::clamp is undefined, so it is
  // centred instead.
  return left > right ? kFieldW / 2.0 : std::clamp(x, left, right);
}

void TutorialWidget::Show(const std::string& text, bool input, platform::Vec2 pos,
                          const Value& arrows) {
  // A text requested before the previous one has fully closed is dropped, not queued.
  if (!closed_) return;
  TutorialLookCalls* look = Look();
  const ConstantLook* constants = world().FindAs<ConstantLook>(TutorialLookCalls::kName);
  platform::SceneGraph& scene = world().platform().scene();
  // Checked before any flag changes, so after a failure the panel is still closed and a later Show
  // can succeed.
  if (!look || !constants || !scene.Exists(kText)) {
    world().log().Write("int_tutorial: its look is not loaded; nothing shown");
    return;
  }
  showing_ = true;
  closed_ = false;
  input_ = input;
  arrows_amount_.reset();
  if (arrows.is_array() && !arrows.empty()) {
    // Kept because Hide has to take back the same arrows: an array of three gives numbers 1 to 3.
    // Anything but a filled array leaves the count unset, which Hide reads as 0.
    arrows_amount_ = static_cast<int>(arrows.size());
    for (int i = 0; i < *arrows_amount_; ++i) look->ArrowShow(i + 1, arrows[i]);
  }
  scene.SetParam(kText, "text", text);
  // Measured only after the text is set, since both the text's height on screen and the frame's
  // size follow from it.
  const platform::Vec2 drawn = scene.DrawnSize(*scene.Find(kText));
  // A text of several lines grows upwards, clear of the buttons.
  scene.SetNum(kText, Num::pos_y, std::min(kTextTop, kTextBottom - drawn.y));
  Interface& hud = world().hubs().interface;
  const GridSize size =
      hud.GetParamsForGrid(std::string(TutorialLookCalls::kName), drawn.x, drawn.y);
  pos.x = InsideStrip(pos.x, size.width);
  hud.FrameGridSet(
      std::string(kName),
      GridParams{size.width, size.height, constants->ConstantOr("GRID_CORNER_W", 79),
                 constants->ConstantOr("GRID_CORNER_H", 79), constants->ConstantOr("GRID_MID_W", 2),
                 constants->ConstantOr("GRID_MID_H", 2)});
  const std::string_view impl = TutorialLookCalls::kName;
  overlays::SetInput(scene, impl, false);
  // The input rectangle is centred on the position: a width of 400 spans -200 to 200. InsideStrip
  // relies on the same centring when it takes half the width.
  scene.SetNum(impl, Num::inputrect_init, 1);
  scene.SetNum(impl, Num::inputrect_x, -size.width / 2);
  scene.SetNum(impl, Num::inputrect_y, -size.height / 2);
  scene.SetNum(impl, Num::inputrect_w, size.width);
  scene.SetNum(impl, Num::inputrect_h, size.height);
  scene.SetNum(impl, Num::pos_x, pos.x);
  scene.SetNum(impl, Num::pos_y, pos.y);
  scene.SetNum(impl, Num::pos_z, 1);
  // The click area stays off during the animation; EventAnimEnd opens it if input is false.
  SetLayers(input, false);
  look->ShowAnim("show", size);
}

bool TutorialWidget::Hide() {
  // Also returns true while the show animation runs, without hiding anything; ForceShowEnd has to
  // come first in that case.
  if (!shown_) return true;
  TutorialLookCalls* look = Look();
  if (look)
    for (int i = 1; i <= arrows_amount_.value_or(0); ++i) look->ArrowHide(i);
  overlays::SetInput(world().platform().scene(), TutorialLookCalls::kName, false);
  // The block layer stays on until the hide's end switches both layers off.
  SetLayers(true, false);
  shown_ = false;
  closing_ = true;
  if (look)
    look->HideAnim("hide");
  else
    EventAnimEnd("hide");
  return true;
}

// Moves the state on without waiting for the look. The look's own report, arriving later, finds
// showing_ off and does nothing.
void TutorialWidget::ForceShowEnd() {
  if (showing_) EventAnimEnd("show");
}

void TutorialWidget::ForceHideEnd() {
  if (closing_) EventAnimEnd("hide");
}

// "skip" and "skipall" share one step, and any other button is not reported.
void TutorialWidget::ReportAnswer(const std::string& button_id) {
  std::string step;
  int number = 0;
  if (button_id == "yes") {
    step = "interactive_help_yes";
    number = 15;
  } else if (button_id == "no") {
    step = "interactive_help_sf";
    number = 16;
  } else if (button_id == "skip" || button_id == "skipall") {
    step = "interactive_help_skip";
    number = 17;
  } else {
    return;
  }
  overlays::Report(world(), Value{{"event", "tutorial"}, {"step", step}, {"step_number", number}});
}

void TutorialWidget::MouseDown(const std::string& button_id) {
  if (overlays::OnDevice(world())) ReportAnswer(button_id);
  if (!shown_) return;
  // The click is only announced: shown_ stays true until someone calls Hide.
  world().platform().bus().Send(Event_Tutorial_Click, Value{{"button_id", button_id}});
}

// More than a query: a shown panel is answered with "yes" as if that button had been pressed, and
// the result tells whether this happened.
bool TutorialWidget::GetTutorialActive() {
  if (!shown_) return false;
  MouseDown("yes");
  return true;
}

void TutorialWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show" && showing_) {
    showing_ = false;
    shown_ = true;
    overlays::SetInput(scene, TutorialLookCalls::kName, true);
    // If input_ is set, the layers stay as Show left them, with the block on and the click area
    // off.
    if (!input_) SetLayers(false, true);
  } else if (event_id == "hide" && closing_) {
    closing_ = false;
    closed_ = true;
    SetLayers(false, false);
    input_ = false;
  }
}

}  // namespace game
