#pragma once
// The panel's frame-rate readout: it ticks while the panel is in use and,
// when asked to stay, keeps showing on the panel's root after the buttons
// close.
#ifdef HOG_CHEATS

#include <string>
#include <string_view>

namespace game {

class World;

class IosFps {
 public:
  static constexpr std::string_view kGroup = "obj_cheater_fps_object";
  static constexpr std::string_view kBack = "spr_dialog_cheater_back_check_fps";
  static constexpr std::string_view kValue = "txt_dialog_cheater_fps_check";
  static constexpr std::string_view kTimer = "tmr_dialog_cheater_fps";
  static constexpr std::string_view kCaption = "txt_dialog_cheater_fps";
  static constexpr std::string_view kButton = "wnd_dialog_cheater_fps";
  static constexpr double kRefresh = 0.1;
  static constexpr double kInPanelY = 275;
  static constexpr double kOnRootY = 30;

  explicit IosFps(World& world) : world_(world) {}

  // One tick: the rate's whole-number part, the next tick, and a clean-up
  // of graphics nothing uses any more.
  void Tick();
  static std::string RateText(double rate);
  // The buttons are about to close (`closing`) or have just opened.
  void PanelClosing();
  void PanelOpened();
  // Toggles whether the readout stays while the buttons are closed.
  void Change(bool panel_open);
  bool stays() const { return stays_; }

 private:
  void Stop();
  void MoveTo(std::string_view parent, double y);

  World& world_;
  bool stays_ = false;
};

}  // namespace game

#endif  // HOG_CHEATS
