/*
 * Draws the dialogue window for its core: fades the whole window in and out, fades the panel
 * between phrases and passes clicks on. The core's root and the panel are animated separately, and
 * each animation hands the event id to ReportEnd so the core learns that it is over. A phrase
 * change takes two calls, ChangeBeginAnim to fade the panel out and ChangeProcAnim to bring it
 * back with the right caption. Handlers look the core up at each click and do nothing if it is not
 * found.
 */
#include "game/interface/int_dialog_character_impl/dialog_character_look.h"

#include <cmath>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kCore = "int_dialog_character";
constexpr int kViewKind = 3;
constexpr int kPanelOutKind = 1;
constexpr int kPanelInKind = 2;

// The continue area's handler as it stands for this phrase, and only while
// the area itself would take the click.
void ContinueByCaption(World& w, const Value& sender) {
  platform::Platform& platform = w.platform();
  const platform::Object* area = platform.scene().Find(DialogCharacterLook::kInput);
  // Without this test the caption would still pass clicks on while the continue area itself is
  // switched off.
  if (!area || !platform::TakesInput(platform.scene(), *area)) return;
  // Calls whatever handler the area has at this moment instead of ContinueClick directly, so a
  // handler replaced for one phrase also serves clicks on the caption.
  platform.input().Call(DialogCharacterLook::kInput, InputEvent::MouseDown, sender);
}

}  // namespace

void DialogCharacterLook::Init() {
  // The ConstantOr calls below repeat 924, 0.6 and 0.8 as their fallbacks, so a changed value has
  // to be changed there too.
  SetConstant("SKIP_POS_X", 924);
  SetConstant("SHOW_ANIM_TIME", 0.6);
  SetConstant("CHANGE_ANIM_TIME", 0.8);
  SetConstant("CONTINUE_MOUSE_OVER_ANIM_TIME", 0.3);
  SetConstant("SKIP_MOUSE_OVER_ANIM_TIME", 0.3);
  // The answer frame of question phrases, which no dialogue of the game has.
  SetConstant("GRID_FIXED_W", 420);
  SetConstant("GRID_CORNER_W", 79);
  SetConstant("GRID_CORNER_H", 79);
  SetConstant("GRID_MID_W", 2);
  SetConstant("GRID_MID_H", 2);
  SetConstant("HIDE_CHOISE_POS_X", 1400);
  SetConstant("SHOW_CHOISE_POS_X", 780);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  platform::SceneGraph& scene = platform.scene();
  // Set on every Init, even when the layout was already loaded, with the lifetime current at that
  // time as the owner.
  scene.SetHandler(kInput, InputEvent::MouseDown, platform::Handler{owner, [w](const Value& s) {
                     if (auto* core = w->FindAs<DialogCharacterWidget>(kCore))
                       core->ContinueClick(s);
                   }});
  // The caption lies over the continue area and takes its clicks, so a
  // click on the word itself goes on as the area would.
  scene.SetHandler(kContinue, InputEvent::MouseDown,
                   platform::Handler{owner, [w](const Value& s) { ContinueByCaption(*w, s); }});
  scene.SetHandler(kSkip, InputEvent::MouseDown, platform::Handler{owner, [w](const Value&) {
                     if (auto* core = w->FindAs<HudWidget>(kCore)) core->SkipClick();
                   }});
  scene.SetHandler(kSkip, InputEvent::MouseEnter, platform::Handler{owner, [w](const Value&) {
                     w->hubs().interface.ButtonMouseEnterAnim(std::string(kSkip),
                                                              std::string(kSkipFocus));
                   }});
  scene.SetHandler(kSkip, InputEvent::MouseLeave, platform::Handler{owner, [w](const Value&) {
                     w->hubs().interface.ButtonMouseLeaveAnim(std::string(kSkip),
                                                              std::string(kSkipFocus));
                   }});
}

bool DialogCharacterLook::WideScreenUpdate() {
  const double width = world().platform().device().AppSize().w;
  const double field = platform::DeviceInfo::kFieldWidth;
  // The skip button moves right by half of the width beyond the field: an app 300 wider than the
  // field puts it at 924 + 150 = 1074. A narrower app leaves it at 924.
  const double x = ConstantOr("SKIP_POS_X", 924) + (width > field ? 0.5 * (width - field) : 0.0);
  world().platform().scene().SetNum(kSkip, Num::pos_x, x);
  return true;
}

// Reads the shared continue_visible flag at the time of the call, so a later change of the flag
// shows only after the next ShowAnim or ChangeProcAnim.
void DialogCharacterLook::SetContinueCaption() {
  const bool on = world().hubs().interface.continue_visible;
  world().platform().scene().SetParam(kContinueText, "text",
                                      std::string(on ? kContinueCaption : kChoiceCaption));
}

void DialogCharacterLook::ShowAnim(const std::string& event_id) {
  // The list entry carries the core's name, not the look's, and is made before the fade, so the
  // window counts as open from its first frame.
  world().hubs().interface.AddIntToList(std::string(kCore));
  SetContinueCaption();
  // Starts from a fixed 0, and HideAnim from a fixed 1; unlike FadePanel, neither picks up the
  // alpha it finds.
  overlays::Animate(world().platform(), kCore, Num::alp, 0.0, 1.0,
                    ConstantOr("SHOW_ANIM_TIME", 0.6), kViewKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

void DialogCharacterLook::HideAnim(const std::string& event_id) {
  world().hubs().interface.RemoveIntFromList();
  overlays::Animate(world().platform(), kCore, Num::alp, 1.0, 0.0,
                    ConstantOr("SHOW_ANIM_TIME", 0.6), kViewKind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

// From the panel's present alpha, so a change requested during another one
// goes on from where that one stands; only the completed fade reports.
void DialogCharacterLook::FadePanel(double to, int kind, const std::string& event_id) {
  platform::Platform& platform = world().platform();
  const double from = platform.scene().GetNum(kPanel, Num::alp, 1.0);
  // CHANGE_ANIM_TIME covers both halves of a change, hence the division by 2: a full fade takes
  // 0.4 s, and one from alpha 0.5 takes 0.5 x 0.8 / 2 = 0.2 s.
  const double seconds = std::abs(to - from) * ConstantOr("CHANGE_ANIM_TIME", 0.8) / 2;
  // The panel is already where it should be. The track is stopped so that it cannot move the alpha
  // again, and the end is still reported, because the core would otherwise get no answer to its
  // event.
  if (seconds <= 0.0) {
    platform.tracks().Stop(kPanel, platform::TrackTarget::Of(Num::alp));
    platform.scene().SetNum(kPanel, Num::alp, to);
    // ReportEnd returns a callable, and the second pair of parentheses runs it at once, so the
    // report is made before this method returns.
    overlays::ReportEnd(world(), kCore, event_id)();
    return;
  }
  overlays::Animate(platform, kPanel, Num::alp, from, to, seconds, kind,
                    overlays::ReportEnd(world(), kCore, event_id));
}

void DialogCharacterLook::ChangeBeginAnim(const std::string& event_id, int phr_num) {
  // The first phrase has no earlier one to fade out, so the end is reported immediately and the
  // panel's alpha is left alone.
  if (phr_num == 1) {
    overlays::ReportEnd(world(), kCore, event_id)();
    return;
  }
  FadePanel(0.0, kPanelOutKind, event_id);
}

void DialogCharacterLook::ChangeProcAnim(const std::string& event_id) {
  // The caption is set before the panel fades back in, so the new text comes up with the phrase
  // and does not switch in plain view.
  SetContinueCaption();
  FadePanel(1.0, kPanelInKind, event_id);
}

}  // namespace game
