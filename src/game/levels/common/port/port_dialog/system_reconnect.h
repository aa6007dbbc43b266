#pragma once
// The reconnect sequence behind "retry" of the connection notices: taps
// blocked and the loading overlay up until the native side reports the
// connection back, or 5 s pass; then one notice follows.
#include <string_view>

#include "platform/message_bus.h"

namespace game {

class World;

class SystemReconnect {
 public:
  static constexpr std::string_view kTimer = "tmr_internet_reconnect";
  static constexpr std::string_view kTimerParent = "cmn_timers";
  static constexpr std::string_view kTapBlocker = "obj_port_tap_down";
  static constexpr double kTimeOut = 5.0;

  explicit SystemReconnect(World& world) : world_(world) {}
  SystemReconnect(const SystemReconnect&) = delete;
  SystemReconnect& operator=(const SystemReconnect&) = delete;
  ~SystemReconnect() { Unsubscribe(); }

  // Starts (or starts again) the wait and asks the native side to reconnect.
  void Start();
  bool Waiting() const { return subscription_ != platform::kNoSubscription; }
  // Ends the wait without a notice (the module's Destroy).
  void Stop();

 private:
  void Unsubscribe();

  void OnConnectionRestored();
  void OnConnectionError();
  void Finish(std::string_view row);
  void StartTimer();
  void DeleteTimer();

  World& world_;
  platform::SubscriptionId subscription_ = platform::kNoSubscription;
};

}  // namespace game
