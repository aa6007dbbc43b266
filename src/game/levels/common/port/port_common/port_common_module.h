#pragma once
// `port_common`: the base of the port layer. It hangs the layer's root on
// the interface layer, answers the native side's request for local
// notifications, offers the start-up handshake with the native side, and
// publishes the layer's common services and layout helpers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/port/port_common/absence_reminders.h"
#include "game/levels/common/port/port_module.h"
#include "platform/message_bus.h"

namespace game {

class PortCommonModule : public PortModule {
 public:
  static constexpr std::string_view kName = "port_common";
  static constexpr std::string_view kRoot = "port_common";
  static constexpr double kRootZ = 9980;

  using NotificationHandler = std::function<NotificationList&(NotificationList&)>;

  PortCommonModule() : PortModule(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  bool IsGameStarted() const { return started_; }
  void CheckConnections(std::function<void()> after);

 protected:
  void Loaded() override;

 private:
  void Register(NotificationHandler handler) { handlers_.push_back(std::move(handler)); }
  void OnSendNotifications();
  void OnLoadingComplete();
  void PublishHub();
  std::string LastTriggerNotDone() const;

  std::vector<NotificationHandler> handlers_;
  std::function<void()> after_;
  platform::SubscriptionId loading_sub_ = platform::kNoSubscription;
  bool started_ = false;
};

}  // namespace game
