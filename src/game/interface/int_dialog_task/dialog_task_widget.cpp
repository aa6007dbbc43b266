#include "game/interface/int_dialog_task/dialog_task_widget.h"

#include <cmath>
#include <utility>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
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

DialogTaskWidget::DialogTaskWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
}

void DialogTaskWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  Destroy();
  textures_ = world().platform().bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                                 [this](const Value&) { Place(); });
  show_ = false;
  task_.clear();
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kHoldTimer)) platform.timers().Create(kHoldTimer, kName);
  Bind();
  Place();
}

bool DialogTaskWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

void DialogTaskWidget::Bind() {
  platform::Platform& platform = world().platform();
  const platform::OwnerId owner = platform.lifetime().Current();
  for (std::string_view object : {kBody, kOverlay})
    platform.scene().SetHandler(object, InputEvent::MouseDown,
                                platform::Handler{owner, [this](const Value&) { Hide(); }});
}

void DialogTaskWidget::Place() {
  const bool wide = world().platform().device().Widescreen();
  world().platform().scene().SetNum(kBackdrop, Num::pos_x,
                                    wide ? kBackdropWideX : kBackdropWideX + kNarrowShift);
}

void DialogTaskWidget::Lock(bool on) { world().hubs().cmn.CustomLock(on, std::string(kLock)); }

void DialogTaskWidget::Sound(std::string_view path) {
  world().hubs().common_impl.PlayAudio("sfx", std::string(path), {});
}

void DialogTaskWidget::Show(const KeyTaskRecord& record) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetParam(kHeader, "text", "str_dialog_task_header_" + record.state);
  scene.SetParam(kDescription, "text", "");
  func_end_ = record.func_end;
  task_ = record.task;
  StopHold();
  Lock(true);
  scene.SetParam(kDescription, "text", "str_dialog_task_" + record.task);
  scene.SetNum(kBody, Num::visible, 1);
  const bool lock = record.lock.value_or(false);
  scene.SetNum(kOverlay, Num::visible, lock ? 1.0 : 0.0);
  scene.SetNum(kOverlay, Num::input, lock ? 1.0 : 0.0);
  leaves_by_itself_ = !lock;
  Sound("audio/aud_achievement_show");
  SlideIn();
}

// From where the body stands it first goes back to the start at the
// slide's own speed, then slides in whole.
void DialogTaskWidget::SlideIn() {
  platform::Platform& platform = world().platform();
  const double x = platform.scene().GetNum(kBody, Num::pos_x);
  const double back = std::abs(kStartX - x) * kSlideTime / std::abs(kShownX - kStartX);
  std::vector<platform::TrackPlayer::Key> keys{{0.0, kSlideKind, {x}}};
  if (back > 0.0) keys.push_back({back, kSlideKind, {kStartX}});
  keys.push_back({back + kSlideTime, kSlideKind, {kShownX}});
  platform.tracks().Play(kBody, TrackTarget::Of(Num::pos_x), std::move(keys), false,
                         [this] { ShowEnded(); });
}

void DialogTaskWidget::ShowEnded() {
  world().platform().scene().SetNum(kBody, Num::input, 1);
  Lock(false);
  show_ = true;
  if (leaves_by_itself_) StartHold();
}

// Read, it goes as a notice does, so it never stays over what the player
// came to click; only the click-anywhere variant waits for its click.
void DialogTaskWidget::StartHold() {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kHoldTimer)) return;
  platform.timers().Start(kHoldTimer, kHoldTime, [this] {
    if (show_) SlideOut(false);
  });
}

void DialogTaskWidget::StopHold() {
  platform::Platform& platform = world().platform();
  if (platform.scene().Exists(kHoldTimer)) platform.timers().Stop(kHoldTimer);
}

bool DialogTaskWidget::Hide() {
  SlideOut(true);
  return true;
}

// Leaving by itself it takes no lock: the player, who did not ask for it
// to go, may be clicking the room just then.
void DialogTaskWidget::SlideOut(bool locked) {
  StopHold();
  Sound("audio/aud_achievement_hide");
  platform::Platform& platform = world().platform();
  if (locked)
    Lock(true);
  else
    platform.scene().SetNum(kBody, Num::input, 0);
  const double x = platform.scene().GetNum(kBody, Num::pos_x);
  platform.tracks().Play(kBody, TrackTarget::Of(Num::pos_x),
                         {{0.0, kSlideKind, {x}}, {kSlideTime, kSlideKind, {kStartX}}}, false,
                         [this, locked] { HideEnded(locked); });
}

void DialogTaskWidget::HideEnded(bool locked) {
  platform::SceneGraph& scene = world().platform().scene();
  if (locked) Lock(false);
  show_ = false;
  scene.SetNum(kBody, Num::input, 0);
  // Its start x lies only part of the panel's width beyond the screen's
  // edge, most of all on a wide screen: parked there it would still show.
  scene.SetNum(kBody, Num::visible, 0);
  scene.SetNum(kOverlay, Num::visible, 0);
  scene.SetNum(kOverlay, Num::input, 0);
  // Taken, so a second closing does not run the story step again.
  if (std::function<void()> end = std::exchange(func_end_, nullptr)) end();
}

}  // namespace game
