#pragma once
// The notification panel `int_panel_notification`: slides a small panel in
// from the left edge to announce an event of a type ("achievement", "coin"),
// keeps it 4 s, and lets the notices that arrive meanwhile wait in a queue
// and follow one after another. A click on its go-to button hides it and
// reports the type. Its look (int_panel_notification_impl) slides and hovers.
#include <deque>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class PanelNotificationLookCalls;

class PanelNotificationWidget : public HudWidget, public NotificationPanelCalls {
 public:
  static constexpr std::string_view kName = "int_panel_notification";
  static constexpr std::string_view kPath = "assets/shared/interface/int_panel_notification";
  static constexpr std::string_view kHolder = "int_panel_notification_storage";
  static constexpr std::string_view kTimer = "tmr_int_panel_notification";
  static constexpr double kDelayTime = 4.0;

  struct Notice {
    std::string type;
    platform::Value data;
  };

  PanelNotificationWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kHolder, kTimer})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  // Shows at once when hidden, else queues.
  void Show(const std::string& type, const platform::Value& data) override;
  // Starts hiding when shown.
  bool Hide() override;
  // A click on a go-to button.
  bool MouseDown() override;
  void EventAnimEnd(const std::string& event_id) override;

  // "hide", "showing", "show" or "hiding".
  const std::string& State() const { return state_; }
  const std::string& CurrentType() const { return current_type_; }
  std::size_t Waiting() const { return queue_.size(); }

 private:
  void Set(const Notice& notice);
  void SlideIn();
  void ShowFromQueue();
  void ArmTimer();
  PanelNotificationLookCalls* Look() const;

  std::deque<Notice> queue_;
  std::string current_type_;
  std::string state_ = "hide";
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
