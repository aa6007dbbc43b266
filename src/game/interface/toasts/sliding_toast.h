#pragma once
// What the achievement, collectible and coin toasts share: a body that
// slides in from its start x to its end x inside the toast's root, holds 3 s
// on a hold timer and slides back; a click leads to the toast's bonus room.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/scene_object.h"

namespace game {

struct ToastSetup {
  std::string_view name;       // module and root
  std::string_view path;       // module path
  std::string_view container;  // switched on by Show
  std::string_view body;       // slides
  double start_x = 0;          // out of sight
  double end_x = 0;            // shown
  std::string_view hold_timer;
  std::string_view room;  // the bonus room a click leads to
};

class SlidingToast : public HudWidget {
 public:
  static constexpr double kSlideTime = 0.6;
  static constexpr double kHoldTime = 3.0;
  // The hold after a click: the toast leaves at the next tick.
  static constexpr double kClickHold = 0.01;
  static constexpr double kWideShift = 171;
  static constexpr std::string_view kCommonTimer = "tmr_common_anm";

  explicit SlidingToast(const ToastSetup& setup);

  void Init(int pos_z) override;
  bool Destroy() override;
  bool Hide() override;
  const ToastSetup& Setup() const { return setup_; }

 protected:
  virtual void Bind() = 0;
  virtual double RootX() const = 0;
  // After the root was placed.
  virtual void LayoutUpdated() {}
  // What loses input as the slide-out begins.
  virtual void HideInput() = 0;
  virtual void SlideInEnded() = 0;
  virtual void SlideOutEnded() = 0;

  // Switches the container on, plays the sound and slides the body in.
  void SlideIn();
  void StartHold(double seconds);
  void StopHold();
  void PauseHold(bool paused);
  void StopSlide();
  // Hand cursor and focus up (enter) or default cursor and focus down; the
  // hold waits while the pointer rests on the toast.
  void Hover(std::string_view focus, bool enter);
  // Whether the bonus room can be entered; traced when it cannot.
  bool BonusRoomLoaded() const;
  // The first steps of every click: the shared one-shot timer waits.
  void PauseCommonTimer();
  // With a zone open: zones closed, input locked for `delay` s, then the room.
  void EnterRoomClosingZones(std::string_view delay_timer, double delay);
  void On(std::string_view object, platform::InputEvent event, std::function<void()> fn);
  // A press that counts only while the container and the body take input.
  void OnClick(std::string_view object, std::function<void()> fn);
  void SetSwitch(std::string_view object, platform::Num n, bool on);

 private:
  void LayoutUpdate();
  void EnterRoom();

  ToastSetup setup_;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
