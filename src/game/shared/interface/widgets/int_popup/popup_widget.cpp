/*
 * Shows a text bubble that grows from the pointer or from a fixed point. Show either displays a
 * request at once or leaves it on a timer; ShowNow then fills in the text, measures it, works out
 * where the bubble settles and starts the look's animation. Hide cancels a waiting request and
 * starts the fade, and EventAnimEnd switches the bubble off when that fade has ended.
 */
#include "game/shared/interface/widgets/int_popup/popup_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_popup/popup_look_calls.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr std::array<std::string_view, 5> kTextParams{"text_p1", "text_p2", "text_p3", "text_p4",
                                                      "text_p5"};

// The marks count anywhere in the id, not just at its start.
bool HasFixedStart(const std::string& text) {
  return text.find("inv_") != std::string::npos || text.find("pop_") != std::string::npos;
}

}  // namespace

PopupWidget::PopupWidget() : HudWidget(std::string(kName)) {}

void PopupWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("popup", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  platform::SceneGraph& scene = world().platform().scene();
  // Nothing is showing yet, so a Hide before the first popup starts no animation.
  hidden_ = true;
  if (scene.Exists(kTimer)) {
    scene.Attach(kTimer, InterfaceWidget_Top_Name);
    world().platform().timers().Stop(kTimer);
  }
}

PopupLookCalls* PopupWidget::Look() const {
  return world().FindAs<PopupLookCalls>(PopupLookCalls::kName);
}

void PopupWidget::Show(const PopupRequest& request) {
  platform::Timers& timers = world().platform().timers();
  // A newer request always replaces a pending one.
  timers.Stop(kTimer);
  // The first parameter doubles as a switch: "fast" skips the delay.
  if (request.params[0] == "fast") {
    ShowNow(request);
    return;
  }
  // The request is captured by value, because the caller's object may be gone when the timer
  // fires.
  timers.Start(kTimer, kDelay, [this, request] { ShowNow(request); });
}

void PopupWidget::PutText(const PopupRequest& request) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetParam(kText, "text", request.text);
  for (std::size_t i = 0; i < kTextParams.size(); ++i)
    scene.SetParam(kText, kTextParams[i], request.params[i]);
}

platform::Vec2 PopupWidget::StartPoint(const std::string& text) {
  if (!HasFixedStart(text)) {
    // In game coordinates: the bubble's frame, which wide screens shift.
    const platform::InputSystem& input = world().platform().input();
    // Falls back to the plain pointer position when none can be given in the bubble's frame.
    return input.PointerIn(PopupLookCalls::kName).value_or(input.Pointer());
  }
  // The phone layer keeps the 2 s that item names and room titles show.
  Port& port = world().hubs().port;
  // Besides choosing the point, this starts the timed hide, unless a popup is already active
  // there.
  if (!port.active_popup) port.ShowPopUp();
  return kFixedStart;
}

void PopupWidget::ShowNow(const PopupRequest& request) {
  PopupLookCalls* look = Look();
  const ConstantLook* constants = world().FindAs<ConstantLook>(PopupLookCalls::kName);
  platform::SceneGraph& scene = world().platform().scene();
  // Checked before hidden_ changes, so a show that fails leaves the state as it was.
  if (!look || !constants || !scene.Exists(kText)) {
    world().log().Write("int_popup: its look is not loaded; nothing shown");
    return;
  }
  hidden_ = false;
  // The text has to be in place before DrawnSize below, or the bubble would be sized for the
  // previous text.
  PutText(request);
  const platform::Vec2 start = StartPoint(request.text);
  look->Place(start);
  const platform::Object* text = scene.Find(kText);
  const platform::Vec2 drawn = scene.DrawnSize(*text);
  // The bubble is the drawn text plus a border. With the default borders, a text of 200 x 40 gives
  // 230 x 60; started at y 300 and away from the sides, it settles 30 + 40 higher, at y 230.
  const double w = drawn.x + constants->ConstantOr("GRID_BORDER_W", 30);
  const double h = drawn.y + constants->ConstantOr("GRID_BORDER_H", 20);
  const platform::Vec2 end =
      PopupEndPoint(start, w, h, world().platform().device().AppSize().w);
  world().hubs().interface.FrameGridSet(
      std::string(kName),
      GridParams{w, h, constants->ConstantOr("GRID_CORNER_W", 62),
                 constants->ConstantOr("GRID_CORNER_H", 25), constants->ConstantOr("GRID_MID_W", 8),
                 constants->ConstantOr("GRID_MID_H", 2)});
  look->ShowAnim(start, end, "show");
}

void PopupWidget::Show(const std::string& text, const std::vector<std::string>& params) {
  Show(PopupRequest::From(text, params));
}

bool PopupWidget::Hide() {
  // Stopped before the hidden_ check, so a request still waiting for its delay is cancelled even
  // when no bubble is showing.
  world().platform().timers().Stop(kTimer);
  if (hidden_) return true;
  hidden_ = true;
  if (PopupLookCalls* look = Look()) look->HideAnim("hide");
  return true;
}

void PopupWidget::EventAnimEnd(const std::string& event_id) {
  // The end of the show animation needs no work; the bubble is switched off only after its fade
  // out.
  if (event_id != "hide") return;
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(PopupLookCalls::kBubble, Num::active, 0);
  scene.SetNum(PopupLookCalls::kBubble, Num::visible, 0);
}

}  // namespace game
