/*
 * Runs the change-difficulty button: Init makes its root, puts it in the info panel's slot and
 * binds the pointer events. A click only sends a message; the caption changes when Update is
 * called with the new mode. The same two calls are reachable as C++ methods and as named
 * operations.
 */
#include "game/interface/int_button_cd/button_cd_widget.h"

#include <fmt/format.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

ButtonCdWidget::ButtonCdWidget() : HudWidget(std::string(kName)) {
  // Operations take their argument as the first element of an array, such as [true] here or [1]
  // for Update. Other shapes are ignored.
  DefineOperation("SetVisible", [this](const Value& args) {
    if (args.is_array() && !args.empty() && args[0].is_boolean()) SetVisible(args[0].get<bool>());
  });
  DefineOperation("Update", [this](const Value& args) {
    if (args.is_array() && !args.empty() && args[0].is_number_integer()) Update(args[0].get<int>());
  });
}

void ButtonCdWidget::Init(int pos_z) {
  // Without a root there is nothing to place or bind, so Init stops here.
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetInSlot(world(), kName, kSlot, pos_z);
  Bind();
}

void ButtonCdWidget::Bind() {
  auto on = [this](InputEvent event, std::function<void()> fn) {
    SetObjectHandler(world(), kButton, event, std::move(fn));
  };
  on(InputEvent::MouseDown, [this] { MouseDown(); });
  on(InputEvent::MouseEnter, [this] {
    overlays::SetCursor(world(), "CURSOR_HAND");
    FocusFadeTo(world().platform(), kFocus, 1.0);
  });
  on(InputEvent::MouseLeave, [this] {
    overlays::SetCursor(world(), "CURSOR_DEFAULT");
    FocusFadeTo(world().platform(), kFocus, 0.0);
  });
}

bool ButtonCdWidget::MouseDown() {
  world().platform().bus().Send(Event_ButtonChangeDifficulty_Click, Value::object());
  return true;
}

// Input follows visibility, so a hidden button cannot be clicked.
void ButtonCdWidget::SetVisible(bool visible) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kButton, Num::visible, visible ? 1.0 : 0.0);
  scene.SetNum(kButton, Num::input, visible ? 1.0 : 0.0);
}

// Mode 1 gives the hard caption; 0 and negative values give the casual one.
void ButtonCdWidget::Update(int mode) {
  world().platform().scene().SetParam(kCaption, "text", std::string(mode > 0 ? kHard : kCasual));
}

}  // namespace game
