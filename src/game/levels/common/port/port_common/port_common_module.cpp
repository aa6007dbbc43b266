/*
 * Runs the common part of the port layer on the message bus. Init places the root, registers the
 * reminder handler, subscribes to notification requests and publishes the hub. CheckConnections
 * tells the native side that the menu is loaded and keeps a continuation, which OnLoadingComplete
 * runs once the answering notice arrives. The state between those two is the subscription id and
 * the stored continuation.
 */
#include "game/levels/common/port/port_common/port_common_module.h"

#include "game/levels/common/port/port_common/port_cmn_getters.h"
#include "game/levels/common/port/port_common/port_layout.h"
#include "game/levels/common/port/port_common/port_scene_layout.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

ContentDeclaration PortCommonModule::DeclaredContent() const {
  return {.objects = DeclaredNames({kRoot})};
}

void PortCommonModule::Loaded() { PublishCmnPort(world().hubs().cmn, world().platform()); }

void PortCommonModule::Init() {
  platform::Platform& p = world().platform();
  world().log().Write("port_common.Init()");
  if (!p.scene().Exists(platform::roots::kInterface))
    world().log().Write("port_common.Init: no interface layer");
  p.scene().Attach(kRoot, platform::roots::kInterface);
  p.scene().SetNum(kRoot, platform::Num::pos_z, kRootZ);
  // Emptied first, so running Init again does not leave the reminders registered twice.
  handlers_.clear();
  Register([this](NotificationList& list) -> NotificationList& {
    // The clock is read at each request, not at Init, so the delays count from the moment of
    // sending.
    return AppendAbsenceReminders(list, world().platform().device().LocalTime());
  });
  p.bus().Subscribe(std::string(platform::notices::kSendNotifications),
                    [this](const platform::Value&) { OnSendNotifications(); });
  PublishHub();
}

void PortCommonModule::CheckConnections(std::function<void()> after) {
  platform::Platform& p = world().platform();
  world().log().Write("CheckConnections");
  after_ = std::move(after);
  // One handshake waits at a time: a later one replaces the earlier wait.
  if (loading_sub_ != platform::kNoSubscription) p.bus().Unsubscribe(loading_sub_);
  // Subscribed before the message goes out, so a notice sent straight back is caught.
  loading_sub_ = p.bus().Subscribe(std::string(platform::notices::kLoadingComplete),
                                   [this](const platform::Value&) { OnLoadingComplete(); });
  p.bus().Send(platform::notices::kMenuLoaded);
}

void PortCommonModule::OnLoadingComplete() {
  // The subscription serves one notice only; clearing the id as well tells CheckConnections that
  // no wait is open.
  world().platform().bus().Unsubscribe(loading_sub_);
  loading_sub_ = platform::kNoSubscription;
  // Set before the continuation runs, so that it already sees IsGameStarted as true.
  started_ = true;
  // Moved out first: the continuation may start another handshake.
  const std::function<void()> after = std::move(after_);
  // A moved-from function has no specified content, so it is emptied explicitly.
  after_ = nullptr;
  if (after) after();
}

void PortCommonModule::OnSendNotifications() {
  NotificationList list;
  // Handlers run in order of registration, each adding to what the earlier ones left.
  for (const NotificationHandler& handler : handlers_) list = handler(list);
  world().platform().bridge().Call(platform::NativeBridge::kNotificationUpdate,
                                   NotificationRecord(list));
}

std::string PortCommonModule::LastTriggerNotDone() const {
  Cmn& cmn = world().hubs().cmn;
  // Returns the first event in progress_names that is not done; "not_progress" means that all are
  // done or that there are none.
  for (const std::string& event : world().game().progress_names)
    if (!cmn.IsEventDone(event)) return event;
  return "not_progress";
}

void PortCommonModule::PublishHub() {
  PortCommonHub& hub = world().hubs().port_common;
  platform::Platform& p = world().platform();
  hub.IsGameStarted = [this] { return IsGameStarted(); };
  hub.CheckConnections = [this](PortCommonHub::AfterFn after) {
    CheckConnections(std::move(after));
  };
  hub.GetObjectPrefix = [](const std::string& name) { return port_layout::ObjectPrefix(name); };
  hub.GetLastTriggerNotDone = [this] { return LastTriggerNotDone(); };
  PublishRootSwitches(hub, p, std::string(kRoot));
  PublishSceneLayout(hub, p);
}

}  // namespace game
