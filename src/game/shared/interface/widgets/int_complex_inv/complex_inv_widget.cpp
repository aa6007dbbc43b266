/*
 * Opens and closes a window around a scene object that the caller names. The state runs hidden,
 * showing, shown, hiding and back to hidden; Show and Hide start a fade, and the look's report to
 * EventAnimEnd completes the step. Requests and reports that do not fit the present state are
 * ignored.
 */
#include "game/shared/interface/widgets/int_complex_inv/complex_inv_widget.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_complex_inv/complex_inv_look_calls.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

ComplexInvWidget::ComplexInvWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Show", [this](const Value& args) {
    // A call without a text argument does nothing.
    if (const auto object = TextArg(args, 0)) Show(*object);
  });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
}

void ComplexInvWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("complex_inv", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  state_ = State::hidden;
  current_object_.clear();
}

void ComplexInvWidget::Show(const std::string& inv_obj) {
  if (state_ != State::hidden) return;
  platform::SceneGraph& scene = world().platform().scene();
  auto* look = world().FindAs<ComplexInvLookCalls>(ComplexInvLookCalls::kName);
  if (!look || !scene.Exists(inv_obj)) {
    world().log().Write(fmt::format("int_complex_inv: cannot show '{}'", inv_obj));
    return;
  }
  current_object_ = inv_obj;
  scene.SetNum(kName, Num::active, 1);
  scene.SetNum(kName, Num::visible, 1);
  // The window is switched on but starts at zero alpha and without input; input comes on when the
  // show fade reports its end.
  scene.SetNum(kName, Num::alp, 0);
  scene.SetNum(kName, Num::input, 0);
  scene.Attach(inv_obj, kLookRoot);
  scene.SetNum(inv_obj, Num::pos_x, 0);
  scene.SetNum(inv_obj, Num::pos_y, 0);
  // The state changes before the look is called, because EventAnimEnd accepts the "show" report
  // only in the showing state, even if it arrives during the call.
  state_ = State::showing;
  look->ShowAnim("show");
}

bool ComplexInvWidget::Hide() {
  if (state_ != State::shown) return false;
  world().platform().scene().SetNum(kName, Num::input, 0);
  state_ = State::hiding;
  if (auto* look = world().FindAs<ComplexInvLookCalls>(ComplexInvLookCalls::kName))
    look->HideAnim("hide");
  else
    EventAnimEnd("hide");
  return true;
}

void ComplexInvWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show" && state_ == State::showing) {
    scene.SetNum(kName, Num::input, 1);
    state_ = State::shown;
  } else if (event_id == "hide" && state_ == State::hiding) {
    scene.SetNum(kName, Num::active, 0);
    scene.SetNum(kName, Num::visible, 0);
    // Parked in storage, alive: the close-up belongs to the chapter's data.
    if (scene.Exists(current_object_) && scene.ParentName(current_object_) == kLookRoot)
      scene.Detach(current_object_);
    // current_object_ keeps its value, so GetCurrentName still gives the last object after
    // closing.
    state_ = State::hidden;
  }
}

}  // namespace game
