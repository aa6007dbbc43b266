/*
 * Wires the close button of the zoom-zone frame: a click goes to the frame's core, while entering
 * and leaving switch the cursor and fade the highlight. MouseEnter stores the current zone in
 * zone_, and MouseLeave fades out that same zone's highlight even if another zone has become
 * current in between.
 */
#include "game/interface/int_frame_subroom_impl/frame_subroom_look.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/hud_switches.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

// Drops the event's value for functions that need none, and binds the handler to the lifetime
// current at this call.
platform::Handler HandlerOf(platform::Platform& platform, std::function<void()> fn) {
  return platform::Handler{platform.lifetime().Current(),
                           [fn = std::move(fn)](const platform::Value&) { fn(); }};
}

}  // namespace

void FrameSubroomLook::Init() {
  SetConstant("GRID_CORNER_W", 97);
  SetConstant("GRID_CORNER_H", 97);
  SetConstant("GRID_MID_W", 8);
  SetConstant("GRID_MID_H", 8);
  SetConstant("GRID_BORDER_W", 45);
  SetConstant("GRID_BORDER_H", 45);
  SetConstant("BUTTON_CLOSE_MOUSE_OVER_TIME", 0.3);
  // With no zone stored, a leave that had no enter before it fades nothing.
  zone_.reset();
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  platform::SceneGraph& scene = platform.scene();
  scene.SetHandler(kButton, platform::InputEvent::MouseDown, HandlerOf(platform, [w] {
                     if (auto* core = w->FindAs<FrameSubroomWidget>(FrameSubroomWidget::kName))
                       core->ButtonCloseClick();
                   }));
  scene.SetHandler(kButton, platform::InputEvent::MouseEnter,
                   HandlerOf(platform, [this] { MouseEnter(); }));
  scene.SetHandler(kButton, platform::InputEvent::MouseLeave,
                   HandlerOf(platform, [this] { MouseLeave(); }));
}

void FrameSubroomLook::MouseEnter() {
  overlays::SetCursor(world(), "CURSOR_HAND");
  // An empty answer replaces the older zone, so neither this enter nor the next leave touches a
  // highlight.
  zone_ = world().hubs().common.GetCurrentSubRoom();
  if (zone_) Fade(true);
}

void FrameSubroomLook::MouseLeave() {
  overlays::SetCursor(world(), "CURSOR_DEFAULT");
  if (zone_) Fade(false);
}

// The animated highlight costs too much in the performance mode.
void FrameSubroomLook::Fade(bool enter) {
  platform::Platform& platform = world().platform();
  const double full = ConstantOr("BUTTON_CLOSE_MOUSE_OVER_TIME", 0.3);
  // Both callers check zone_ before the call, as it is dereferenced here. The zone "box" gives
  // "spr_int_frame_subroom_button_focus_box".
  HoverFade(platform, std::string(kFocus) + "_" + *zone_, enter, full);
  const std::string anim = std::string(kAnimFocus) + "_" + *zone_;
  if (platform.scene().Exists(anim) && !platform.device().PerformanceMode())
    HoverFade(platform, anim, enter, full);
}

}  // namespace game
