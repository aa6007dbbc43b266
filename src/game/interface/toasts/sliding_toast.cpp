/*
 * Slides a toast's body between the start and end positions of its setup, holds it there for a
 * time and leads a click on to the bonus room. SlideIn and Hide drive the same `pos_x` track and
 * start from where the body is at that moment, so either can follow the other in mid-slide.
 * StartHold leads to Hide when its time is up, and hovering pauses that hold. Init comes first,
 * and Destroy ends the subscription it made.
 */
#include "game/interface/toasts/sliding_toast.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {
constexpr int kSlideKind = 3;
}  // namespace

SlidingToast::SlidingToast(const ToastSetup& setup)
    : HudWidget(std::string(setup.name)), setup_(setup) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
}

void SlidingToast::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), setup_.name, setup_.path)) return;
  PlaceWidgetRoot(world(), setup_.name, pos_z);
  // Drops the subscription of an earlier Init, so that a repeated one does not leave two behind.
  Destroy();
  // The callback captures `this`, so Destroy has to run before the toast goes away.
  textures_ = world().platform().bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                                 [this](const Value&) { LayoutUpdate(); });
  world().platform().scene().SetNum(setup_.body, Num::pos_x, setup_.start_x);
  Bind();
  LayoutUpdate();
}

bool SlidingToast::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  // Cleared so that a second Destroy does not unsubscribe the same id again.
  textures_ = platform::kNoSubscription;
  return true;
}

void SlidingToast::LayoutUpdate() {
  platform::SceneGraph& scene = world().platform().scene();
  // The texture notice can arrive when the root is no longer in the scene.
  if (!scene.Exists(setup_.name)) return;
  scene.SetNum(setup_.name, Num::pos_x, RootX());
  LayoutUpdated();
}

void SlidingToast::SetSwitch(std::string_view object, Num n, bool on) {
  world().platform().scene().SetNum(object, n, on ? 1.0 : 0.0);
}

void SlidingToast::SlideIn() {
  for (Num n : {Num::active, Num::visible, Num::input}) SetSwitch(setup_.container, n, true);
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_achievement_show", {});
  platform::Platform& platform = world().platform();
  const double x = platform.scene().GetNum(setup_.body, Num::pos_x);
  // Back to the start at the slide's own speed, then in whole.
  const double span = std::abs(setup_.end_x - setup_.start_x);
  // With start 0, end 300 and the body at 150, `back` is half of kSlideTime, and the body arrives
  // at one and a half times kSlideTime. Equal start and end positions would divide by zero, hence
  // the check on `span`.
  const double back = span > 0.0 ? std::abs(x - setup_.start_x) * kSlideTime / span : 0.0;
  std::vector<platform::TrackPlayer::Key> keys{{0.0, kSlideKind, {x}}};
  // A body already at the start needs no way back, and this key would only repeat the time of the
  // first.
  if (back > 0.0) keys.push_back({back, kSlideKind, {setup_.start_x}});
  keys.push_back({back + kSlideTime, kSlideKind, {setup_.end_x}});
  platform.tracks().Play(setup_.body, TrackTarget::Of(Num::pos_x), std::move(keys), false,
                         [this] { SlideInEnded(); });
}

bool SlidingToast::Hide() {
  HideInput();
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_achievement_hide", {});
  platform::Platform& platform = world().platform();
  const double x = platform.scene().GetNum(setup_.body, Num::pos_x);
  // Takes the full kSlideTime however far the body has to go, unlike the way back in SlideIn,
  // which is scaled to the distance.
  platform.tracks().Play(setup_.body, TrackTarget::Of(Num::pos_x),
                         {{0.0, kSlideKind, {x}}, {kSlideTime, kSlideKind, {setup_.start_x}}},
                         false, [this] { SlideOutEnded(); });
  // After a Hide that came before the hold ran out, the timer would otherwise call Hide a second
  // time.
  StopHold();
  return true;
}

void SlidingToast::StopSlide() {
  // Stops the slide alone; tracks on other parameters of the body are left running.
  world().platform().tracks().Stop(setup_.body, TrackTarget::Of(Num::pos_x));
}

void SlidingToast::StartHold(double seconds) {
  platform::Platform& platform = world().platform();
  // Without the timer object there is no hold, and the toast stays until something else calls
  // Hide.
  if (!platform.scene().Exists(setup_.hold_timer)) return;
  // An earlier hover may have left the timer switched off through PauseHold.
  SetSwitch(setup_.hold_timer, Num::active, true);
  platform.timers().Start(setup_.hold_timer, seconds, [this] { Hide(); });
}

void SlidingToast::StopHold() {
  platform::Platform& platform = world().platform();
  if (platform.scene().Exists(setup_.hold_timer)) platform.timers().Stop(setup_.hold_timer);
}

// Works through the timer object's switch and does not stop the timer, so no new StartHold is
// needed when the pointer leaves.
void SlidingToast::PauseHold(bool paused) { SetSwitch(setup_.hold_timer, Num::active, !paused); }

void SlidingToast::Hover(std::string_view focus, bool enter) {
  overlays::SetCursor(world(), enter ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  FocusFadeTo(world().platform(), focus, enter ? 1.0 : 0.0);
  PauseHold(enter);
}

// EnterRoom makes no such check itself, so a caller has to ask here first.
bool SlidingToast::BonusRoomLoaded() const {
  if (world().Has(setup_.room)) return true;
  world().log().Write(fmt::format("{}: the bonus room '{}' is not loaded; the click does nothing",
                                  Name(), setup_.room));
  return false;
}

void SlidingToast::PauseCommonTimer() {
  if (world().platform().scene().Exists(kCommonTimer)) SetSwitch(kCommonTimer, Num::active, false);
}

void SlidingToast::EnterRoom() {
  world().hubs().common_impl.EnterBonusRm(std::string(setup_.room));
}

void SlidingToast::EnterRoomClosingZones(std::string_view delay_timer, double delay) {
  Hubs& hubs = world().hubs();
  const std::optional<std::string> zone = hubs.common.GetCurrentSubRoom();
  platform::Platform& platform = world().platform();
  // With no zone open there is nothing to wait for, and without the timer object nothing would
  // lift the lock later. Both cases unlock and enter at once.
  if (!zone || zone->empty() || !platform.scene().Exists(delay_timer)) {
    hubs.cmn.Lock(false);
    EnterRoom();
    return;
  }
  hubs.common.CloseSubRoomAll();
  hubs.cmn.Lock(true);
  World* w = &world();
  // The toast may be gone when the delay ends, so it is found again by name. The lock is lifted
  // before that lookup and so does not depend on it.
  const std::string name = Name();
  platform.timers().Start(delay_timer, delay, [w, name] {
    w->hubs().cmn.Lock(false);
    if (auto* self = w->FindAs<SlidingToast>(name)) self->EnterRoom();
  });
}

void SlidingToast::On(std::string_view object, InputEvent event, std::function<void()> fn) {
  platform::Platform& platform = world().platform();
  platform.scene().SetHandler(object, event,
                              platform::Handler{platform.lifetime().Current(),
                                                [fn = std::move(fn)](const Value&) { fn(); }});
}

void SlidingToast::OnClick(std::string_view object, std::function<void()> fn) {
  On(object, InputEvent::MouseDown, [this, fn = std::move(fn)] {
    const platform::SceneGraph& scene = world().platform().scene();
    // SetSwitch writes 1.0 or 0.0, and 0.5 parts the two. Both switches are read at the press, so
    // a click does nothing while either the container or the body has its input off.
    if (scene.GetNum(setup_.container, Num::input) < 0.5 ||
        scene.GetNum(setup_.body, Num::input) < 0.5)
      return;
    fn();
  });
}

}  // namespace game
