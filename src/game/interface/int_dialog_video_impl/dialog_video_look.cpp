/*
 * Fades the cut-scene dialog, its skip button and its subtitle through their alpha, and passes the
 * skip button's clicks to the core. Init sets the timing constants, loads the layout if it is
 * absent and wires the button; the fades read those constants later, with the same numbers as
 * fallbacks. The end of a fade goes through overlays::ReportEnd to the int_dialog_video core with
 * the caller's event id.
 */
#include "game/interface/int_dialog_video_impl/dialog_video_look.h"

#include <cmath>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {
constexpr std::string_view kCore = "int_dialog_video";
constexpr int kFadeKind = 3;
}  // namespace

void DialogVideoLook::Init() {
  SetConstant("DIRECTION", 0);
  SetConstant("SKIP_POS_X", 412);
  SetConstant("SHOW_ANIM_TIME", 0.3);
  SetConstant("SUBTITLE_SHOW_ANIM_TIME", 0.3);
  SetConstant("SKIP_MOUSE_OVER_ANIM_TIME", 0.3);
  SetConstant("SKIP_SHOW_ANIM_TIME", 0.3);
  platform::Platform& platform = world().platform();
  // A second Init finds the object and skips the loading, but still sets the handlers anew.
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  platform.scene().SetHandler(kSkip, platform::InputEvent::MouseDown,
                              platform::Handler{owner, [w](const platform::Value&) {
                                // The core is looked up at the click, so a click while there is
                                // none does nothing.
                                if (auto* core = w->FindAs<HudWidget>(kCore)) core->SkipClick();
                              }});
  platform.scene().SetHandler(kSkip, platform::InputEvent::MouseEnter,
                              platform::Handler{owner, [w](const platform::Value&) {
                                w->hubs().interface.ButtonMouseEnterAnim(std::string(kSkip),
                                                                         std::string(kSkipGlow));
                              }});
  platform.scene().SetHandler(kSkip, platform::InputEvent::MouseLeave,
                              platform::Handler{owner, [w](const platform::Value&) {
                                w->hubs().interface.ButtonMouseLeaveAnim(std::string(kSkip),
                                                                         std::string(kSkipGlow));
                              }});
}

bool DialogVideoLook::WideScreenUpdate() {
  const double width = world().platform().device().AppSize().w;
  const double field = platform::DeviceInfo::kFieldWidth;
  // Half of the width beyond the field is added, so the button keeps its place relative to the
  // right edge. With a screen 200 units wider than the field it stands at 412 + 100 = 512; a
  // narrower screen leaves it at 412.
  const double x = ConstantOr("SKIP_POS_X", 412) + (width > field ? 0.5 * (width - field) : 0.0);
  world().platform().scene().SetNum(kSkip, Num::pos_x, x);
  return true;
}

void DialogVideoLook::ShowAnim(const std::string& event_id) {
  world().hubs().interface.AddIntToList(std::string(kCore));
  overlays::Animate(world().platform(), kCore, Num::alp, 0.0, 1.0,
                    ConstantOr("SHOW_ANIM_TIME", 0.3), kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

void DialogVideoLook::HideAnim(const std::string& event_id) {
  // The dialog leaves the interface list as the fade starts, not when it ends.
  world().hubs().interface.RemoveIntFromList();
  overlays::Animate(world().platform(), kCore, Num::alp, 1.0, 0.0,
                    ConstantOr("SHOW_ANIM_TIME", 0.3), kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

void DialogVideoLook::SkipShowAnim(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  // The fade changes alpha only, so the button has to be made visible first.
  scene.SetNum(kSkip, Num::visible, 1.0);
  overlays::Animate(world().platform(), kSkip, Num::alp, 0.0, 1.0,
                    ConstantOr("SKIP_SHOW_ANIM_TIME", 0.3), kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

void DialogVideoLook::SubtitleShowAnim(const std::string& event_id) {
  FadeFromPresent(kSubtitle, 1.0, event_id);
}

void DialogVideoLook::SubtitleHideAnim(const std::string& event_id) {
  FadeFromPresent(kSubtitle, 0.0, event_id);
}

// A full swing takes SUBTITLE_SHOW_ANIM_TIME; a half-faded text half of it.
void DialogVideoLook::FadeFromPresent(std::string_view object, double to,
                                      const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double from = platform.scene().GetNum(object, Num::alp, 0.0);
  // From alpha 0.75 down to 0 the fade takes 0.75 * 0.3 = 0.225 s.
  const double seconds = std::abs(to - from) * ConstantOr("SUBTITLE_SHOW_ANIM_TIME", 0.3);
  // The text already has the wanted alpha. A track still running could move it away again, so it
  // is stopped, and the end is reported at once, before this call returns.
  if (seconds <= 0.0) {
    platform.tracks().Stop(object, platform::TrackTarget::Of(Num::alp));
    platform.scene().SetNum(object, Num::alp, to);
    overlays::ReportEnd(world(), kCore, event_id)();
    return;
  }
  overlays::Animate(platform, object, Num::alp, from, to, seconds, kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

}  // namespace game
