#pragma once
// The core shared by the hint and skip buttons: a button that recharges over
// a time the difficulty mode sets and, when clicked, tells the rules layer
// whether it was charged. The look (RechargeLook) shows the charge.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class RechargeLookCalls;

// What tells the two buttons apart.
struct RechargeButtonSetup {
  std::string_view name;       // core module and root: "int_button_hint"
  std::string_view path;       // core module path
  std::string_view look_name;  // look name for LoadImplementation: "button_hint"
  std::string_view message;    // click message
  std::string_view field;      // its payload field: true when charged
  int hot_key = 0;             // developer key that makes the button ready
  ModeHelp help = ModeHelp::hint;  // what the game mode allows or withholds
};

class RechargeButton : public HudWidget, public RechargeButtonCalls {
 public:
  static constexpr double RELOAD_TIME_MIN = 0.03;
  // The recharge animation's fixed phases (end phase and the longest start
  // offset): a full time within them recharges at once.
  static constexpr double kFixedPhases = 3.5;

  explicit RechargeButton(const RechargeButtonSetup& setup);

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show() override;
  bool Hide() override;
  // (fraction of the full time, multiplier of the fraction)
  void Reload(std::optional<double> fraction, std::optional<double> multiplier) override;
  // The recharge left as a share (0..1) of the length a fraction of 1 gives
  // at the multiplier this recharge was started with, so reloading the share
  // with that multiplier recharges for the time that was left.
  double GetTime() const override;
  std::optional<double> GetTimeFull() const override { return reload_time_full_; }
  double GetTimeMin() const { return RELOAD_TIME_MIN; }
  double GetTimeRemain() const;
  bool MouseDown() override;
  void EventAnimEnd(const std::string& event_id) override;
  void StartPhrase(const std::string& id) override;

  bool Charging() const { return charging_; }
  // The full recharge time of the profile's mode, in seconds.
  double FullTime() const;
  std::string ReloadTimer() const { return "tmr_" + std::string(setup_.name) + "_reload"; }
  std::string Group() const { return "obj_" + std::string(setup_.name) + "_impl"; }

 protected:
  // The custom mode's time of this button.
  virtual double CustomValue() const = 0;
  virtual double ConfiguredTime(std::string_view mode_name) const = 0;
  // Whether the developer key acts in the present state.
  virtual bool HotKeyActs() const = 0;
  // What a click does before its message is sent.
  virtual void ClickEffects() {}
  RechargeLookCalls* Look() const;

 private:
  void Subscribe();
  void Unsubscribe();
  void UpdateGameMode();
  bool Hardcore() const;

  RechargeButtonSetup setup_;
  bool charging_ = false;
  std::optional<double> reload_time_full_;
  double reload_length_ = 0.0;  // full time times the multiplier of this recharge
  platform::SubscriptionId textures_ = platform::kNoSubscription;
  platform::SubscriptionId cheat_key_ = platform::kNoSubscription;
  platform::SubscriptionId game_mode_ = platform::kNoSubscription;
};

}  // namespace game
