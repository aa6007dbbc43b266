/*
 * Shows and hides a modal overlay by writing scene properties, with the hub's waiting_already_hide
 * deciding which call takes effect: Show goes on only when it equals true, Hide only when it
 * equals false, so Init has to run first. A showing saves and overrides the switches of the window
 * layer and the video dialog, stretches the overlay over the screen and fades it in. Hiding fades
 * it out, and the end of that fade detaches it, resumes the level and writes the saved switches
 * back.
 */
#include "game/levels/common/waiting_overlay.h"

#include <cmath>
#include <map>
#include <string>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::Num;

constexpr std::string_view kWindowLayer = WindowWidget::kLayer;
constexpr std::string_view kVideoDialog = DialogVideoWidget::kName;

}  // namespace

// The published functions hold `this`, so the overlay must stay at its address for as long as the
// hub can call them.
void WaitingOverlay::Publish() {
  Cmn& cmn = world_.hubs().cmn;
  cmn.WaitingShow = [this](std::optional<int> position, bool without_pause) {
    Show(position, without_pause);
  };
  cmn.WaitingHide = [this] { Hide(); };
}

void WaitingOverlay::Init() {
  Cmn& cmn = world_.hubs().cmn;
  cmn.waiting_already_hide = true;
  cmn.waiting_screen = WaitingScreen{};
}

void WaitingOverlay::Show(std::optional<int> position, bool without_pause) {
  Cmn& cmn = world_.hubs().cmn;
  cmn.EnableAndroidBackButton(false);
  // Done before the check below, so a second call while the overlay is up still fits it to the
  // screen, but saves and pauses nothing again.
  Fit();
  if (cmn.waiting_already_hide != true) return;
  platform::Platform& platform = world_.platform();
  if (!without_pause) platform.scene().SetNum(platform::roots::kLevelInternal, Num::active, 0.0);
  cmn.waiting_already_hide = false;
  if (!cmn.waiting_screen) cmn.waiting_screen = WaitingScreen{};
  // Shown again before the last fade-out ended: the switches saved then are
  // still the true ones, those on screen are the overlay's own.
  const bool keep_saved = restore_pending_;
  restore_pending_ = false;
  Save(kWindowLayer, true, keep_saved);
  Save(kVideoDialog, false, keep_saved);
  Cover(position);
  // Starts from the current opacity: a showing that interrupts a fade-out at 0.4 goes from 0.4 to
  // 1 without a jump.
  const double from = platform.scene().GetNum(kOverlay, Num::alp);
  overlays::Animate(platform, kOverlay, Num::alp, from, 1.0, kFadeTime, kFadeKind);
  if (!without_pause) platform.PauseLevel();
}

// Runs at every showing: the screen may have changed since the last one.
void WaitingOverlay::Fit() {
  platform::SceneGraph& scene = world_.platform().scene();
  const SizeRecord screen = world_.hubs().cmn.GetScreenSize();
  // Rounded up so that whole background tiles leave no gap: a width of 1000 gives 15.6, so 16
  // tiles, 1024 wide.
  scene.SetNum(kBack, Num::scale_x, std::ceil(screen.w / kBackSide));
  scene.SetNum(kBack, Num::scale_y, std::ceil(screen.h / kBackSide));
  const double scale = world_.hubs().cmn.GetInterfaceScale();
  scene.SetNum(kText, Num::scale_x, scale);
  scene.SetNum(kText, Num::scale_y, scale);
}

// With keep_saved an existing entry stays. If the layer was off before the first showing, saving
// again during the fade-out would record the overlay's own "on", and the layer would stay on
// afterwards. An object with no entry yet is saved either way.
void WaitingOverlay::Save(std::string_view object, bool on, bool keep_saved) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(object)) return;
  std::map<std::string, SavedSwitches, std::less<>>& data = world_.hubs().cmn.waiting_screen->data;
  if (!keep_saved || !data.contains(object))
    data[std::string(object)] = {.active = scene.GetNum(object, Num::active) != 0.0,
                                 .visible = scene.GetNum(object, Num::visible) != 0.0,
                                 .input = scene.GetNum(object, Num::input) != 0.0};
  overlays::SetSwitches(scene, object, on);
}

void WaitingOverlay::Cover(std::optional<int> position) {
  platform::SceneGraph& scene = world_.platform().scene();
  const auto* window = world_.FindAs<WindowWidget>(WindowWidget::kName);
  const int shown = window ? window->GetCountWindowShown() : 0;
  const SizeRecord screen = world_.hubs().cmn.GetScreenSize();
  const double w = screen.w;
  const double h = screen.h;
  scene.SetNum(kOverlay, Num::pos_x, w / 2.0);
  scene.SetNum(kOverlay, Num::pos_y, h / 2.0);
  scene.SetNum(kOverlay, Num::inputrect_init, 1.0);
  // The rectangle is measured from the overlay's centre: on a 1024 by 768 screen the overlay
  // stands at (512, 384) and the rectangle starts at (-512, -384).
  scene.SetNum(kOverlay, Num::inputrect_x, -w / 2.0);
  scene.SetNum(kOverlay, Num::inputrect_y, -h / 2.0);
  scene.SetNum(kOverlay, Num::inputrect_w, w);
  scene.SetNum(kOverlay, Num::inputrect_h, h);
  scene.SetNum(kOverlay, Num::input, 1.0);
  // Without a given position the overlay goes one above the number of windows shown: 3 over two
  // windows. A given 0 is used as it is.
  scene.SetNum(kOverlay, Num::pos_z, position.value_or(shown + 1));
  if (!scene.Exists(kOverlay))
    world_.log().Write("WaitingShow: no overlay 'obj_common_waiting'; the screen stays uncovered");
  else if (!scene.Attach(kOverlay, kWindowLayer))
    world_.log().Write("WaitingShow: no window layer to hang the overlay on");
}

void WaitingOverlay::Hide() {
  Cmn& cmn = world_.hubs().cmn;
  if (cmn.waiting_already_hide != false) return;
  cmn.EnableAndroidBackButton(true);
  platform::Platform& platform = world_.platform();
  platform.scene().SetNum(platform::roots::kLevelInternal, Num::active, 1.0);
  cmn.waiting_already_hide = true;
  // The hub already counts as hidden while the fade still runs; this flag tells a Show in that
  // interval not to save the switches again.
  restore_pending_ = true;
  const double from = platform.scene().GetNum(kOverlay, Num::alp);
  // The callback finds the module again through the world when the fade ends, and does nothing if
  // it is not there, instead of holding this overlay.
  World* world = &world_;
  const bool fading =
      overlays::Animate(platform, kOverlay, Num::alp, from, 0.0, kFadeTime, kFadeKind, [world] {
        if (auto* rules = world->FindAs<CommonImplModule>("common_impl"))
          rules->waiting().FadedOut();
      });
  // Without the overlay there is no fade to wait for; the level must not stay paused.
  if (!fading) FadedOut();
}

// Resumes the level even after a showing that left it running.
void WaitingOverlay::FadedOut() {
  restore_pending_ = false;
  platform::Platform& platform = world_.platform();
  platform.scene().SetNum(kOverlay, Num::input, 0.0);
  platform.scene().Detach(kOverlay);
  platform.ResumeLevel();
  Restore(kWindowLayer);
  Restore(kVideoDialog);
}

void WaitingOverlay::Restore(std::string_view object) {
  const std::optional<WaitingScreen>& saved = world_.hubs().cmn.waiting_screen;
  // An object that was not in the scene when the switches were saved has no entry, and is left
  // untouched.
  if (!saved) return;
  const auto found = saved->data.find(object);
  if (found == saved->data.end()) return;
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(object, Num::active, found->second.active ? 1.0 : 0.0);
  scene.SetNum(object, Num::visible, found->second.visible ? 1.0 : 0.0);
  scene.SetNum(object, Num::input, found->second.input ? 1.0 : 0.0);
}

}  // namespace game
