/*
 * Drives the dialog through show, click and hide. Show puts the picture on the holder and starts
 * the look's animation; Hide and the click share MouseDown, which starts the hide and sends the
 * event at once, without waiting for the animation. End reports come back through EventAnimEnd.
 * ho_name_ holds the scene still to be reported, and hiding_ covers the time until the hide ends.
 */
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_look_calls.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

DialogHoWidget::DialogHoWidget() : HudWidget(std::string(kName)) {
  DefineOperation("MouseDown", [this](const Value&) { MouseDown(); });
}

void DialogHoWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("dialog_ho", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  ho_name_.reset();
  hiding_ = false;
}

void DialogHoWidget::Show(const std::string& scene_object) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string picture = "spr_" + ho::ShortName(scene_object) + "_win";
  if (scene.Exists(picture)) {
    scene.Attach(picture, kHolder);
    scene.SetNum(picture, Num::active, 1);
    scene.SetNum(picture, Num::visible, 1);
    scene.SetNum(picture, Num::input, 0);
  }
  for (Num n : {Num::active, Num::visible, Num::input}) scene.SetNum(kBody, n, 1);
  ho_name_ = scene_object;
  hiding_ = false;
  if (auto* look = world().FindAs<DialogHoLookCalls>(DialogHoLookCalls::kName))
    look->ShowAnim("show");
}

bool DialogHoWidget::Hide() {
  MouseDown();
  return true;
}

bool DialogHoWidget::MouseDown() {
  // With no scene pending or a hide already running the click does nothing, so one Show sends at
  // most one event.
  if (!ho_name_ || hiding_) return true;
  StartHide();
  const std::string name = *ho_name_;
  // Cleared before the send, so a handler that calls Hide again finds nothing left to report.
  ho_name_.reset();
  ho::Send(world(), "Event_DialogHo_Hide", {{"ho_name", name}});
  return true;
}

void DialogHoWidget::StartHide() {
  hiding_ = true;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetHandler("obj_int_dialog_ho_exit", platform::InputEvent::MouseDown, std::nullopt);
  scene.SetNum(kBody, Num::input, 0);
  // With no look there is no animation to report its end, so the end step runs directly.
  if (auto* look = world().FindAs<DialogHoLookCalls>(DialogHoLookCalls::kName))
    look->HideAnim("hide");
  else EventAnimEnd("hide");
}

void DialogHoWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show") {
    scene.SetNum(kBody, Num::input, 1);
  } else if (event_id == "hide") {
    // StartHide cleared the exit handler; the look binds the clicks again for the next Show.
    if (auto* look = world().FindAs<DialogHoLookCalls>(DialogHoLookCalls::kName))
      look->WireClicks();
    for (Num n : {Num::active, Num::visible, Num::input}) scene.SetNum(kBody, n, 0);
    hiding_ = false;
  }
}

}  // namespace game
