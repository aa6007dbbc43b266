/*
 * Lends a chapter's close-up to a window, fades the window in and out around it and calls the
 * item's hooks at four moments. Show and Hide each start a fade whose end, OpenEnded or
 * CloseEnded, completes the change, and input is locked in between. show_obj_ holds the close-up's
 * name from Show until CloseEnded and also selects the hook table, while show_ is true only from
 * the end of the opening fade to the start of the closing one. Clicks on the controls do not call
 * Hide directly but go through common_impl.
 */
#include "game/interface/int_deploy_inv/deploy_inv_widget.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr int kFadeKind = 3;
constexpr int kHoverInKind = 2;
constexpr int kHoverOutKind = 1;
constexpr std::string_view kExitFocus = "int_deploy_inv_exit_focus";
constexpr std::string_view kCloseFocus = "spr_int_deploy_inv_close_focus";
constexpr std::string_view kCloseFocusAnim = "anm_int_deploy_inv_close_focus";
// "deploy_inv_" is the close-up's prefix; the rest names its hooks.
constexpr std::size_t kHookNameStart = 11;

}  // namespace

DeployInvWidget::DeployInvWidget() : HudWidget(std::string(kName)) {}

void DeployInvWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  // An earlier subscription is dropped first, so a repeated Init does not leave two callbacks
  // placing the button.
  if (textures_ != platform::kNoSubscription) platform.bus().Unsubscribe(textures_);
  // The callback holds this, so it must not outlive the widget; Destroy unsubscribes it.
  textures_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                       [this](const Value&) { PlaceClose(); });
  PlaceClose();
  show_ = false;
  show_obj_.clear();
  WireControls();
  // The facade names the window's content only while it is open.
  world().hubs().interface.GetCurrentInv = [this] { return show_ ? show_obj_ : std::string(); };
}

bool DeployInvWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

// Depends on the device's screen shape, which is why it runs at Init and again after each texture
// reload.
void DeployInvWidget::PlaceClose() {
  platform::Platform& platform = world().platform();
  platform.scene().SetNum(kClose, Num::pos_x,
                          platform.device().Widescreen() ? kCloseWideX : kCloseX);
}

void DeployInvWidget::WireControls() {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  World* w = &world();
  // The window's own input is off while it fades.
  auto close = platform::Handler{owner, [w](const Value&) {
                                   // Input counts as off below 0.5. OpenEnded sets it to 1 and
                                   // Hide to 0, so a click during the closing fade does not ask
                                   // for a second close.
                                   if (w->platform().scene().GetNum(kGroup, Num::input) < 0.5) return;
                                   w->hubs().common_impl.HideDeployInv();
                                 }};
  for (std::string_view control : {kClose, kExit, kBack, kBackArea})
    scene.SetHandler(control, platform::InputEvent::MouseDown, close);
  // The views are captured without copying the text, so focus and cursor must be constants or
  // literals; a view of a temporary string would dangle.
  auto on = [this, owner](std::string_view focus, bool enter, std::string_view cursor) {
    return platform::Handler{owner, [this, focus, enter, cursor](const Value&) {
                               Hover(focus, enter, cursor);
                             }};
  };
  scene.SetHandler(kExit, platform::InputEvent::MouseEnter, on(kExitFocus, true, "CURSOR_DOWN"));
  scene.SetHandler(kExit, platform::InputEvent::MouseLeave,
                   on(kExitFocus, false, "CURSOR_DEFAULT"));
  scene.SetHandler(kClose, platform::InputEvent::MouseEnter, on(kCloseFocus, true, "CURSOR_HAND"));
  scene.SetHandler(kClose, platform::InputEvent::MouseLeave,
                   on(kCloseFocus, false, "CURSOR_DEFAULT"));
}

void DeployInvWidget::Hover(std::string_view focus, bool enter, std::string_view cursor) {
  overlays::SetCursor(world(), cursor);
  platform::Platform& platform = world().platform();
  // The cursor changes even if the focus picture is missing; only the fade is skipped.
  if (!platform.scene().Exists(focus)) return;
  const double a = platform.scene().GetNum(focus, Num::alp);
  const double to = enter ? 1.0 : 0.0;
  // The time is scaled to the distance left: at alpha 0.4, entering takes 0.6 x 0.5 = 0.3 s and
  // leaving 0.2 s, so a quick in and out keeps an even pace.
  const double seconds = (enter ? 1.0 - a : a) * kHoverTime;
  std::vector<std::string_view> targets{focus};
  // The close button has an extra animated focus, left out in performance mode. It follows the
  // alpha and timing read from the plain focus above.
  if (focus == kCloseFocus && platform.scene().Exists(kCloseFocusAnim) &&
      !platform.device().PerformanceMode())
    targets.push_back(kCloseFocusAnim);
  for (std::string_view target : targets) {
    if (seconds <= 0.0) {
      // A track still running would overwrite the value set next, so it is stopped first.
      platform.tracks().Stop(target, TrackTarget::Of(Num::alp));
      platform.scene().SetNum(target, Num::alp, to);
      continue;
    }
    platform.tracks().Play(target, TrackTarget::Of(Num::alp),
                           {{0.0, 0, {a}}, {seconds, enter ? kHoverInKind : kHoverOutKind, {to}}},
                           false);
  }
}

// Resets the entry in place. Map entries do not move, so the reference stays valid as other items
// are defined, but one kept from an earlier call for the same name now sees the emptied table.
DeployHooks& DeployInvWidget::Define(const std::string& name) {
  DeployHooks& hooks = hooks_[name];
  hooks = DeployHooks{};
  return hooks;
}

void DeployInvWidget::CallHook(std::function<void()> DeployHooks::*hook) const {
  // Guards the cut below: a name of 11 characters or fewer has nothing after the prefix.
  if (show_obj_.size() <= kHookNameStart) return;
  // Item "inv_lamp" gives show_obj_ "deploy_inv_lamp", and cutting 11 characters leaves "lamp",
  // the name to pass to Define. The map's transparent comparison takes the view without building a
  // string.
  const auto it = hooks_.find(std::string_view(show_obj_).substr(kHookNameStart));
  if (it == hooks_.end()) return;
  // A copy: the hook may define the table anew.
  const std::function<void()> fn = it->second.*hook;
  if (fn) fn();
}

void DeployInvWidget::Fade(double from, double to, std::function<void()> end) {
  world().platform().tracks().Play(kGroup, TrackTarget::Of(Num::alp),
                                   {{0.0, 0, {from}}, {kFadeTime, kFadeKind, {to}}}, false,
                                   std::move(end));
}

// Chapter "ch1" gives "ch1_inv_deploy". Without a progress entry the chapter is empty and the
// result is "_inv_deploy"; CloseEnded checks that the object exists before using it.
std::string DeployInvWidget::ChapterHub() const {
  const auto& progress = world().record().progress;
  const auto it = progress.find(world().record().currentprogress);
  const std::string chapter = it == progress.end() ? std::string() : it->second.common.chapter;
  return chapter + "_inv_deploy";
}

void DeployInvWidget::Show(const std::string& item) {
  platform::SceneGraph& scene = world().platform().scene();
  Hubs& hubs = world().hubs();
  hubs.interface.AddIntToList(std::string(kName));
  // Set before the first CallHook, which derives the table's name from it.
  show_obj_ = "deploy_" + item;
  scene.SetNum(kGroup, Num::active, 1.0);
  scene.SetNum(kGroup, Num::visible, 1.0);
  scene.SetNum(kGroup, Num::alp, 0.0);
  if (scene.Exists(show_obj_)) {
    scene.Attach(show_obj_, kBack);
    scene.SetNum(show_obj_, Num::pos_x, 0.0);
    scene.SetNum(show_obj_, Num::pos_y, 0.0);
  } else {
    world().log().Write(fmt::format("int_deploy_inv.Show: no close-up '{}'", show_obj_));
  }
  // Runs with the close-up already on the back but the window still transparent and show_ false,
  // so GetCurrentInv still answers with an empty name.
  CallHook(&DeployHooks::PreOpen);
  hubs.common_impl.Lock(true);
  Fade(0.0, 1.0, [this] { OpenEnded(); });
}

void DeployInvWidget::OpenEnded() {
  platform::SceneGraph& scene = world().platform().scene();
  world().hubs().common_impl.Lock(false);
  // The Open hook runs before show_ is set, so IsOnScreen is still false inside it.
  CallHook(&DeployHooks::Open);
  show_ = true;
  scene.SetNum(kBack, Num::bake, 0.0);
  scene.SetNum(kGroup, Num::input, 1.0);
  if (scene.Exists(show_obj_)) {
    scene.SetNum(show_obj_, Num::active, 1.0);
    scene.SetNum(show_obj_, Num::input, 1.0);
  }
}

// Returns true even when there is nothing to close. That includes the opening fade, during which
// show_ is false and the request has no effect.
bool DeployInvWidget::Hide() {
  if (!show_) return true;
  Hubs& hubs = world().hubs();
  hubs.interface.RemoveIntFromList();
  // Cleared at the start of the fade, so a second Hide returns early and does not remove another
  // entry from the interface list.
  show_ = false;
  CallHook(&DeployHooks::PreClose);
  hubs.common_impl.Lock(true);
  world().platform().scene().SetNum(kGroup, Num::input, 0.0);
  // The name is copied for the fade's end, so the close-up that is given back is the one this call
  // was closing.
  const std::string closeup = show_obj_;
  Fade(1.0, 0.0, [this, closeup] { CloseEnded(closeup); });
  return true;
}

void DeployInvWidget::CloseEnded(const std::string& closeup) {
  platform::SceneGraph& scene = world().platform().scene();
  Hubs& hubs = world().hubs();
  hubs.common_impl.Lock(false);
  // Must come before show_obj_ is cleared below, or the item's table could no longer be found.
  CallHook(&DeployHooks::Close);
  show_ = false;
  scene.SetNum(kBack, Num::bake, 0.0);
  scene.SetNum(kGroup, Num::active, 0.0);
  scene.SetNum(kGroup, Num::visible, 0.0);
  scene.SetNum(kGroup, Num::input, 0.0);
  if (scene.Exists(closeup)) {
    // The close-up goes back under the chapter's hub, or is detached if there is no such object,
    // and is switched off so that it does not act outside the window.
    const std::string hub = ChapterHub();
    if (scene.Exists(hub))
      scene.Attach(closeup, hub);
    else
      scene.Detach(closeup);
    scene.SetNum(closeup, Num::active, 0.0);
    scene.SetNum(closeup, Num::input, 0.0);
  }
  show_obj_.clear();
  const std::string note = hubs.common_impl.GetOpenedNoteName();
  if (!note.empty()) hubs.common_impl.NoteScaleClose(note);
}

ContentDeclaration DeployInvWidget::DeclaredContent() const {
  // The animated focus of the close button is not declared here; Hover checks that it exists
  // before using it.
  return {.objects = DeclaredNames(
              {kName, kGroup, kBack, kBackArea, kClose, kExit, kExitFocus, kCloseFocus})};
}

}  // namespace game
