/*
 * Slides the black bar in and out and passes clicks on its area to the core widget. The core asks
 * for a slide with an event id and gets that id back through EventAnimEnd when the track ends, so
 * it can tell which slide finished.
 */
#include "game/interface/int_blackbartext_impl/blackbartext_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {
constexpr std::string_view kCore = "int_blackbartext";
constexpr int kSlideKind = 3;
}  // namespace

void BlackBarTextLook::Init() {
  // The slide constants are set before the layout loads. ShowAnim and HideAnim read them back with
  // the same numbers as fallbacks, so a changed value belongs in both places.
  SetConstant("DIRECTION", 0);
  SetConstant("SHOW_ANIM_TIME", 0.3);
  SetConstant("HIDE_ANIM_TIME", 0.3);
  SetConstant("SHOW_POS", 100);
  SetConstant("HIDE_POS", -100);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  platform.scene().SetHandler(
      kClickArea, platform::InputEvent::MouseDown,
      platform::Handler{platform.lifetime().Current(), [w](const platform::Value&) {
                          // The core is looked up when the click comes, so the handler holds no
                          // pointer to a widget that may have gone.
                          if (auto* core = w->FindAs<HudWidget>(kCore)) core->MouseDown();
                        }});
}

void BlackBarTextLook::ShowAnim(const std::string& event_id) {
  Slide(ConstantOr("SHOW_POS", 100), ConstantOr("SHOW_ANIM_TIME", 0.3), event_id);
}

void BlackBarTextLook::HideAnim(const std::string& event_id) {
  Slide(ConstantOr("HIDE_POS", -100), ConstantOr("HIDE_ANIM_TIME", 0.3), event_id);
}

// Starts from where the bar stands, so a slide that interrupts another goes on
// from there; the interrupted one never reports its end.
void BlackBarTextLook::Slide(double to, double time, const std::string& event_id) {
  // Hiding a bar that stands at y 100 runs from 100 to -100 in 0.3 s. If it had only reached 40,
  // the track starts at 40 and still takes the full 0.3 s.
  platform::Platform& platform = world().platform();
  const double from = platform.scene().GetNum(kBar, Num::pos_y);
  World* w = &world();
  platform.tracks().Play(kBar, platform::TrackTarget::Of(Num::pos_y),
                         {{0.0, 0, {from}}, {time, kSlideKind, {to}}}, false, [w, event_id] {
                           if (auto* core = w->FindAs<HudWidget>(kCore)) core->EventAnimEnd(event_id);
                         });
}

}  // namespace game
