/*
 * Loads the window's layout and fades the alpha of the core's root, not of its own object, to 1 or
 * 0. Both directions share one routine, which hands the caller's event id to ReportEnd to be
 * reported when the fade is over.
 */
#include "game/interface/int_complex_inv_impl/complex_inv_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {
constexpr std::string_view kCore = "int_complex_inv";
constexpr int kFadeKind = 0;
}  // namespace

void ComplexInvLook::Init() {
  platform::Platform& platform = world().platform();
  // The existence check keeps a repeated Init from loading the layout a second time.
  if (!platform.scene().Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
}

void ComplexInvLook::ShowAnim(const std::string& event_id) { Fade(1.0, event_id); }

void ComplexInvLook::HideAnim(const std::string& event_id) { Fade(0.0, event_id); }

// From wherever the root's alpha stands, so a fade never jumps.
void ComplexInvLook::Fade(double to, const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double from = platform.scene().GetNum(kCore, Num::alp);
  // The duration does not shrink with the distance: a fade from 0.5 to 1 takes the same 0.3 s as
  // one from 0.
  overlays::Animate(platform, kCore, Num::alp, from, to, kFadeTime, kFadeKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

}  // namespace game
