#pragma once
// Room titles and item names leave 2 s after they showed, on every platform.
// The phone layer owns this switch (its `active_popup` and `ShowPopUp`); until
// it publishes them on `port`, the popup keeps the switch itself.
#include <string_view>

namespace game {

class World;

class PopupAutoHide {
 public:
  static constexpr std::string_view kTimer = "tmr_int_popup_autohide";
  static constexpr double kDelay = 2.0;

  // Makes the timer under the HUD's top layer.
  void Init(World& world);
  // Starts the 2 s unless they already run: an armed hide is not restarted.
  void Arm(World& world);
  bool Armed() const { return armed_; }

 private:
  bool armed_ = false;
};

}  // namespace game
