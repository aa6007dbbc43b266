/*
 * Announces notices one at a time through the states "hide", "showing", "show", "hiding" and back
 * to "hide". Show starts a round or queues the notice; the look's end reports move the state on
 * through EventAnimEnd, and the timer or a click starts the slide out. When a round ends, the
 * front of the queue starts the next one.
 */
#include "game/shared/interface/widgets/int_panel_notification/panel_notification_widget.h"

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_panel_notification/panel_notification_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {
constexpr std::string_view kLookName = "panel_notification";
}  // namespace

PanelNotificationWidget::PanelNotificationWidget() : HudWidget(std::string(kName)) {}

void PanelNotificationWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  Interface& hud = world().hubs().interface;
  const std::string& hub = hud.originhub;
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, hub);
  if (!scene.Exists(kName)) return;
  hud.LoadImplementation(std::string(kLookName), std::nullopt);
  scene.Attach(kName, hub);
  // The look's own storage goes under the panel's holder, which is also where a notice's content
  // returns once it has slid out.
  scene.Attach(PanelNotificationLookCalls::kStorage, kHolder);
  scene.SetNum(kName, Num::pos_z, pos_z);
  if (textures_ != platform::kNoSubscription) platform.bus().Unsubscribe(textures_);
  World* w = &world();
  textures_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate(std::string(kLookName)); });
  // A repeated Init drops the notices still waiting and starts again from the hidden state.
  queue_.clear();
  current_type_.clear();
  state_ = "hide";
}

bool PanelNotificationWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

PanelNotificationLookCalls* PanelNotificationWidget::Look() const {
  return world().FindAs<PanelNotificationLookCalls>(PanelNotificationLookCalls::kName);
}

void PanelNotificationWidget::Show(const std::string& type, const Value& data) {
  // Also queues while the panel slides out: a "coin" that arrives during the "hiding" of an
  // "achievement" waits until ShowFromQueue takes it.
  if (state_ != "hide") {
    queue_.push_back({type, data});
    return;
  }
  // Set before SlideIn, because without a look SlideIn calls EventAnimEnd directly, and that
  // accepts "show" only in the state "showing".
  state_ = "showing";
  Set({type, data});
  SlideIn();
}

void PanelNotificationWidget::Set(const Notice& notice) {
  current_type_ = notice.type;
  platform::SceneGraph& scene = world().platform().scene();
  // Only the content of this type is hung under the sliding part; EventAnimEnd takes it off again
  // by current_type_.
  scene.Attach(PanelNotificationLookCalls::ContentOf(notice.type),
               PanelNotificationLookCalls::kSlide);
  if (PanelNotificationLookCalls* look = Look()) look->SetExtended(notice.type, notice.data);
}

void PanelNotificationWidget::SlideIn() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::active, 1);
  scene.SetNum(kName, Num::visible, 1);
  // No clicks while the panel moves; input comes on when the slide in has ended.
  overlays::SetInput(scene, kName, false);
  if (PanelNotificationLookCalls* look = Look())
    look->ShowAnim("show");
  else
    EventAnimEnd("show");
}

// Armed afresh at every slide-in: a timer left over from a notice hidden
// early must not cut the next one short.
void PanelNotificationWidget::ArmTimer() {
  platform::Timers& timers = world().platform().timers();
  timers.Stop(kTimer);
  const auto* constants = world().FindAs<ConstantLook>(PanelNotificationLookCalls::kName);
  // The look's DELAY_TIME wins over the default of 4 seconds, which also serves when no look is
  // found.
  const double delay = constants ? constants->ConstantOr("DELAY_TIME", kDelayTime) : kDelayTime;
  timers.Start(kTimer, delay, [this] { Hide(); });
}

bool PanelNotificationWidget::Hide() {
  // Acts only on a fully shown panel. A call during the slide in is dropped, not remembered, and
  // the notice then stays for its full delay.
  if (state_ != "show") return true;
  state_ = "hiding";
  world().platform().timers().Stop(kTimer);
  overlays::SetInput(world().platform().scene(), kName, false);
  if (PanelNotificationLookCalls* look = Look())
    look->HideAnim("hide");
  else
    EventAnimEnd("hide");
  return true;
}

bool PanelNotificationWidget::MouseDown() {
  if (state_ != "show") return true;
  // Copied before Hide, which without a look runs the whole round at once and may already start
  // the next notice. A click on "achievement" with a "coin" waiting would then report "coin".
  const std::string type = current_type_;
  Hide();
  world().platform().bus().Send(std::string(Event_PanelNotification_Click),
                                Value{{"notification_type", type}});
  return true;
}

void PanelNotificationWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  // The state must match the report, so a late or repeated one cannot arm the timer or advance the
  // queue twice.
  if (event_id == "show" && state_ == "showing") {
    state_ = "show";
    overlays::SetInput(scene, kName, true);
    ArmTimer();
  } else if (event_id == "hide" && state_ == "hiding") {
    state_ = "hide";
    overlays::SetSwitches(scene, kName, false);
    // Must come before ShowFromQueue, which overwrites current_type_ with the next notice's type.
    scene.Attach(PanelNotificationLookCalls::ContentOf(current_type_), kHolder);
    ShowFromQueue();
  }
}

void PanelNotificationWidget::ShowFromQueue() {
  if (queue_.empty() || state_ != "hide") return;
  state_ = "showing";
  // Moved out before the pop, since pop_front destroys the element that front refers to.
  const Notice next = std::move(queue_.front());
  queue_.pop_front();
  Set(next);
  SlideIn();
}

}  // namespace game
