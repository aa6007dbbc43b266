/*
 * Gives the text dialog its size constants, its click area and its fades. Showing and hiding share
 * one Fade, which differs only in direction and reports the event id to the core when it ends.
 * Init must run first, as it loads the layout that the fades act on.
 */
#include "game/interface/int_dialog_impl/dialog_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {
// Serves both to find the widget that takes clicks and to name the receiver of the fade's end
// report.
constexpr std::string_view kCore = "int_dialog";
constexpr int kFadeKind = 2;
}  // namespace

void DialogLook::Init() {
  SetConstant("GRID_CORNER_W", 79);
  SetConstant("GRID_CORNER_H", 79);
  SetConstant("GRID_MID_W", 2);
  SetConstant("GRID_MID_H", 2);
  SetConstant("GRID_BORDER_W", 50);
  SetConstant("GRID_BORDER_H", 50);
  SetConstant("MIN_W", 220);
  SetConstant("MAX_W", 600);
  SetConstant("MIN_H", 200);
  SetConstant("MAX_H", 500);
  SetConstant("SHOW_ANIM_TIME", 0.3);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  platform.scene().SetHandler(
      kClickArea, platform::InputEvent::MouseDown,
      platform::Handler{platform.lifetime().Current(), [w](const platform::Value&) {
                          // The core is looked up at each press, so a press while it is absent
                          // does nothing.
                          if (auto* core = w->FindAs<HudWidget>(kCore)) core->MouseDown();
                        }});
}

void DialogLook::ShowAnim(const std::string& event_id, const platform::Value& /*extended*/,
                          GridSize /*size*/) {
  Fade(0, 1, event_id);
}

void DialogLook::HideAnim(const std::string& event_id, const platform::Value& /*extended*/) {
  Fade(1, 0, event_id);
}

void DialogLook::Fade(double from, double to, const std::string& event_id) {
  // Alpha is set outright first, so a fade begins from its full start value even if an earlier one
  // stopped halfway.
  world().platform().scene().SetNum(kPanel, Num::alp, from);
  overlays::Animate(world().platform(), kPanel, Num::alp, from, to,
                    ConstantOr("SHOW_ANIM_TIME", 0.3), kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

}  // namespace game
