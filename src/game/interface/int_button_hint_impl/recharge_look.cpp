/*
 * Drives the ready, recharge and discharge looks of a button whose timing belongs to its
 * RechargeButton core. ReloadAnim is the heart: each step reads the core's remaining time, turns
 * it into a frame number and starts a timer for the next step, until it reports "reload" to the
 * core. Frames are derived from time, not counted, so a late step skips frames instead of falling
 * behind. StartAnimReload plays the discharge over this, with is_reloaded_ keeping the recharge
 * animations hidden meanwhile, and ChangeToStatic stops it all.
 */
#include "game/interface/int_button_hint_impl/recharge_look.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_button_hint/recharge_button.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr int kFadeKind = 3;
constexpr int kHoverInKind = 2;
constexpr int kHoverOutKind = 1;
}  // namespace

// setup_ holds string views, so the text behind them must outlive the look; literals and constexpr
// names do.
RechargeLook::RechargeLook(const RechargeLookSetup& setup)
    : ConstantLook(std::string(setup.core) + "_impl"), setup_(setup) {}

// The middle of the name is the core's name. An empty suffix adds no trailing underscore: "obj"
// alone gives obj_int_button_hint.
std::string RechargeLook::Obj(std::string_view prefix, std::string_view suffix) const {
  std::string name = fmt::format("{}_{}", prefix, setup_.core);
  if (!suffix.empty()) name += fmt::format("_{}", suffix);
  return name;
}

// Looked up afresh at each call and null when no such core is registered, so callers check it.
RechargeButton* RechargeLook::Core() const { return world().FindAs<RechargeButton>(setup_.core); }

void RechargeLook::SetShown(std::string_view object, bool on) {
  world().platform().scene().SetNum(object, Num::visible, on ? 1.0 : 0.0);
}

void RechargeLook::SetActiveShown(std::string_view object, bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(object, Num::active, on ? 1.0 : 0.0);
  scene.SetNum(object, Num::visible, on ? 1.0 : 0.0);
}

// Frames before the first (while the discharge covers the button) show the first.
void RechargeLook::SetFrame(std::string_view object, int frame) {
  platform::Platform& platform = world().platform();
  if (platform.scene().Exists(object)) platform.anims().SetFrame(object, std::max(frame, 0));
}

void RechargeLook::PlaySfx(std::string_view path) {
  world().hubs().common_impl.PlayAudio("sfx", std::string(path), {});
}

void RechargeLook::Init() {
  // Registers the values by name as well, next to the C++ constants that the code here uses
  // directly.
  SetConstant("DIRECTION", 0);
  SetConstant("POSITION", POSITION);
  SetConstant("RELOAD_ANIM_FRAME_COUNT", RELOAD_ANIM_FRAME_COUNT);
  SetConstant("RELOAD_ANIM_FRAME_COUNT_END", RELOAD_ANIM_FRAME_COUNT_END);
  SetConstant("RELOAD_TIME_END", RELOAD_TIME_END);
  SetConstant("RELOAD_TIME_START", RELOAD_TIME_START);
  SetConstant("BUTTON_MOUSE_OVER_ANIM_TIME", BUTTON_MOUSE_OVER_ANIM_TIME);
  SetConstant("SHOW_ANIM_TIME", SHOW_ANIM_TIME);
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(Name()))
    LoadWidgetLayout(world(), setup_.path, platform::roots::kStorage);
  const platform::OwnerId owner = platform.lifetime().Current();
  const std::string button = Obj("obj", "button");
  const std::string group = Obj("obj", "impl");
  World* w = &world();
  const std::string core(setup_.core);
  // The group's input is the button's switch: off while it fades.
  platform.scene().SetHandler(
      button, platform::InputEvent::MouseDown,
      platform::Handler{owner, [w, core, group](const platform::Value&) {
                          // The press handler sits on the button but reads the input switch of the
                          // group around it; anything below 0.5 counts as off.
                          if (w->platform().scene().GetNum(group, Num::input) < 0.5) return;
                          if (auto* c = w->FindAs<HudWidget>(core)) c->MouseDown();
                        }});
  platform.scene().SetHandler(
      button, platform::InputEvent::MouseEnter,
      platform::Handler{owner, [this](const platform::Value&) { MouseEnterAnim(); }});
  platform.scene().SetHandler(
      button, platform::InputEvent::MouseLeave,
      platform::Handler{owner, [this](const platform::Value&) { MouseLeaveAnim(); }});
}

bool RechargeLook::WideScreenUpdate() {
  platform::Platform& platform = world().platform();
  const bool wide = platform.device().Widescreen();
  // 1127 on a wide screen, 1127 - 171 = 956 otherwise.
  platform.scene().SetNum(Name(), Num::pos_x, wide ? POSITION : POSITION - kNarrowShift);
  platform.scene().SetNum(Obj("spr", "skull_right"), Num::alp, wide ? 1.0 : 0.0);
  return true;
}

void RechargeLook::Fade(double from, double to, const std::string& event_id) {
  // The fade starts from the given value, not from the current alpha, so a hide during a show
  // begins at 1 again. The end is reported to the core under event_id, which lets the core tell
  // one fade from another.
  overlays::Animate(world().platform(), Obj("obj", "impl"), Num::alp, from, to, SHOW_ANIM_TIME,
                    kFadeKind, overlays::ReportEnd(world(), setup_.core, event_id));
}

void RechargeLook::ShowAnim(const std::string& event_id) { Fade(0.0, 1.0, event_id); }

void RechargeLook::HideAnim(const std::string& event_id) { Fade(1.0, 0.0, event_id); }

// The ready and recharge groups are switched together, so exactly one of them is on.
void RechargeLook::ShowGroups(bool ready) {
  SetActiveShown(Obj("obj", "static"), ready);
  SetActiveShown(Obj("obj", "reload"), !ready);
}

void RechargeLook::ChangeToStatic() {
  StaticStateReset();
  ShowGroups(true);
  SetShown(Obj("anm", "static"), true);
  SetFrame(Obj("anm", "static"), 0);
  platform::Platform& platform = world().platform();
  // Both timers lose their callbacks as well as being stopped, so no later step can draw recharge
  // frames over the ready look.
  for (const std::string& timer : {Obj("tmr", "reload"), Obj("tmr", "reload_anim")}) {
    if (!platform.scene().Exists(timer)) continue;
    platform.timers().Stop(timer);
    platform.timers().SetCallback(timer, {});
  }
  SetShown(Obj("anm", "reload_end"), false);
  for (const std::string& anim : {Obj("anm", "reload"), Obj("anm", "reload_fx")}) {
    SetShown(anim, true);
    SetFrame(anim, 0);
  }
  // A discharge stopped here never reports its end, so it no longer counts
  // as playing.
  const std::string discharge = Obj("anm", "reload_start");
  SetShown(discharge, false);
  if (platform.scene().Exists(discharge)) platform.anims().Stop(discharge);
  is_reloaded_ = false;
  SetShown(Obj("spr", "back"), true);
  SetActiveShown(Obj("anm", "static_tree"), true);
}

void RechargeLook::ScheduleStep() {
  RechargeButton* core = Core();
  // The step length comes from the core; without one the shortest recharge step is used. Each
  // start covers one step, and ReloadAnim calls this again while frames are left.
  const double period = core ? core->GetTimeMin() : RechargeButton::RELOAD_TIME_MIN;
  world().platform().timers().Start(Obj("tmr", "reload_anim"), period,
                                    [this] { ReloadAnim(std::nullopt); });
}

void RechargeLook::ReloadAnim(std::optional<bool> is_first) {
  // Without the recharge timer object or the core there is no time to follow. Returning here also
  // schedules nothing, so the chain of steps ends.
  if (!world().platform().scene().Exists(Obj("tmr", "reload"))) return;
  RechargeButton* core = Core();
  if (!core) return;
  const double start = StepStartOffset(is_first.value_or(false));
  const double remain = core->GetTimeRemain();
  const double full = core->GetTimeFull().value_or(0.0);
  // Seconds per recharge frame, after taking off the 3 s end phase and the start offset. For a
  // full time of 60 and an offset of 0.5 this is 56.5 / 800 = 0.070625. A full time of 3.5 or
  // less, or none at all, leaves nothing to divide and ends the recharge at once.
  const double t1 = (full - RELOAD_TIME_END - start) / RELOAD_ANIM_FRAME_COUNT;
  if (t1 <= 0.0) {  // no recharge frames at all: the core never starts such a recharge
    core->EventAnimEnd("reload");
    return;
  }
  const double t2 = RELOAD_TIME_END / RELOAD_ANIM_FRAME_COUNT_END;
  // With 60 in full and 30 remaining, elapsed is 29.5 and the frame 417. During the start offset
  // elapsed is negative, and SetFrame holds the animation at frame 0.
  const double elapsed = full - remain - start;
  const double frame = std::floor(elapsed / t1);
  // Counts up through the last 3 s: with 2 s remaining, 1 / (3 / 700) gives frame 233. It is
  // negative before that phase, where it is not used.
  const double end_frame = std::floor((RELOAD_TIME_END - remain) / t2);
  StepBegins();
  if (frame < RELOAD_ANIM_FRAME_COUNT) {
    SetFrame(Obj("anm", "reload"), static_cast<int>(frame));
    SetFrame(Obj("anm", "reload_fx"), static_cast<int>(frame));
    ScheduleStep();
  } else {
    RechargeFramesOver();
    // Recharge frames run out as the remaining time reaches 3 s, and end frames run out as it
    // reaches 0. Past both, the core is told and no further step is scheduled.
    if (remain <= RELOAD_TIME_END && end_frame < RELOAD_ANIM_FRAME_COUNT_END) {
      EndPhaseStep();
      SetFrame(Obj("anm", "reload_end"), static_cast<int>(end_frame));
      ScheduleStep();
    } else {
      core->EventAnimEnd("reload");
      return;
    }
  }
  if (!StepSetsVisibility(elapsed, start)) return;
  if (remain <= RELOAD_TIME_END) {
    SetShown(Obj("anm", "reload_end"), true);
    return;
  }
  SetShown(Obj("anm", "reload_end"), false);
  // While the discharge plays, its animation stands in for these two, so they are not shown yet.
  if (!is_reloaded_) {
    SetShown(Obj("anm", "reload"), true);
    SetShown(Obj("anm", "reload_fx"), true);
  }
}

void RechargeLook::SetHardcore(bool is_hardcore) {
  SetActiveShown(Obj("obj", "hardcore"), is_hardcore);
  SetActiveShown(Obj("obj", "active"), !is_hardcore);
}

void RechargeLook::StartAnimReload() {
  // Set before the discharge starts, so that recharge steps arriving meanwhile leave the hidden
  // animations hidden.
  is_reloaded_ = true;
  const std::string discharge = Obj("anm", "reload_start");
  SetShown(discharge, true);
  SetFrame(discharge, 0);
  DischargeBegins();
  SetShown(Obj("anm", "reload"), false);
  SetShown(Obj("anm", "reload_fx"), false);
  auto ended = [this, discharge] {
    // Cleared before the DischargeEnded hook, so the hook already sees the discharge as over.
    is_reloaded_ = false;
    SetShown(discharge, false);
    DischargeEnded();
  };
  Cmn& cmn = world().hubs().cmn;
  // Without an AnimPlay function the discharge ends on the spot, and DischargeEnded then runs
  // before DischargeStarted.
  if (cmn.AnimPlay)
    cmn.AnimPlay(discharge, ended, std::nullopt);
  else
    ended();
  DischargeStarted();
}

void RechargeLook::Glow(bool enter) {
  platform::Platform& platform = world().platform();
  const std::string sprite = Obj("spr", "button_focus");
  const std::string anim = Obj("anm", "button_focus");
  if (!platform.scene().Exists(sprite)) return;
  // The sprite's current alpha sets the start and length for both targets, which keeps them in
  // step. Entering at 0.4 takes 0.6 * 0.3 = 0.18 s, leaving at 0.4 takes 0.12 s.
  const double p = platform.scene().GetNum(sprite, Num::alp);
  const double to = enter ? 1.0 : 0.0;
  const double seconds = (enter ? 1.0 - p : p) * BUTTON_MOUSE_OVER_ANIM_TIME;
  const int kind = enter ? kHoverInKind : kHoverOutKind;
  std::vector<std::string> targets{sprite};
  if (!platform.device().PerformanceMode() && platform.scene().Exists(anim)) targets.push_back(anim);
  for (const std::string& target : targets) {
    // Already at the goal: a track of no length is not played. The old track is stopped first so
    // it cannot move the alpha away again.
    if (seconds <= 0.0) {
      platform.tracks().Stop(target, TrackTarget::Of(Num::alp));
      platform.scene().SetNum(target, Num::alp, to);
      continue;
    }
    platform.tracks().Play(target, TrackTarget::Of(Num::alp), {{0.0, 0, {p}}, {seconds, kind, {to}}},
                           false);
  }
}

void RechargeLook::MouseEnterAnim() {
  if (!HoverReacts()) return;
  overlays::SetCursor(world(), "CURSOR_HAND");
  // Only the glow depends on this; the cursor changes either way. MouseLeaveAnim has no such test,
  // so a glow lit before a recharge began still fades out.
  if (GlowOnEnter()) Glow(true);
}

void RechargeLook::MouseLeaveAnim() {
  if (!HoverReacts()) return;
  overlays::SetCursor(world(), "CURSOR_DEFAULT");
  Glow(false);
}

}  // namespace game
