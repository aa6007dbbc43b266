/*
 * Switches the pause overlay on in one step and takes it off again through a timed fade. Both ways
 * end in a report to the core with the caller's event id: showing reports before ShowAnim returns,
 * hiding when the alpha track ends.
 */
#include "game/interface/int_pause_impl/pause_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr std::string_view kCore = "int_pause";
constexpr int kKind = 3;
}  // namespace

void PauseLook::Init() {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
}

void PauseLook::ShowAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  // A fade-out still under way would go on lowering the alpha that is set to 1 below.
  platform.tracks().Stop(kOverlay, TrackTarget::Of(Num::alp));
  overlays::SetSwitches(platform.scene(), kOverlay, true);
  platform.scene().SetNum(kOverlay, Num::alp, 1.0);
  // ReportEnd gives back a callable; with no track to wait for, it is called on the spot.
  overlays::ReportEnd(world(), kCore, event_id)();
}

void PauseLook::HideAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  World* w = &world();
  // Alpha holds at 1 up to the key at 0.2 and falls to 0 at the key at 0.5. The switches go off in
  // the end callback, because turning them off sooner would cut the fade short.
  platform.tracks().Play(kOverlay, TrackTarget::Of(Num::alp),
                         {{0.0, kKind, {1.0}}, {0.2, kKind, {1.0}}, {0.5, kKind, {0.0}}}, false,
                         [w, event_id] {
                           overlays::SetSwitches(w->platform().scene(), kOverlay, false);
                           overlays::ReportEnd(*w, kCore, event_id)();
                         });
  // The caption swells to 1.2 and is back at 1.0 by the key at 0.4, before the overlay's last key.
  // It carries no callback, so the core gets one report per hide.
  platform.tracks().Play(kCaption, TrackTarget::ScalePair(),
                         {{0.0, kKind, {1.0, 1.0}},
                          {0.2, kKind, {1.2, 1.2}},
                          {0.4, kKind, {1.0, 1.0}}},
                         false);
}

}  // namespace game
