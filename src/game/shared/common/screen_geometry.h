#pragma once
// The game field (1024 x 768), the screen size with the wide-screen
// adjustment of the application root, the screen ratios and the interface
// scale, and the coordinate corrections built on them.
#include "game/shared/common/trace.h"
#include "game/shared/hubs/cmn_screen.h"
#include "platform/platform.h"
#include "platform/value.h"

namespace game {

class ScreenGeometry {
 public:
  static constexpr int kFieldW = 1024;
  static constexpr int kFieldH = 768;
  static constexpr double kLayoutW = 1366.0;
  // Half of the 342 units by which the 1366-wide layout exceeds the field.
  static constexpr double kWideShift = 171.0;

  ScreenGeometry(platform::Platform& platform, Trace& trace) : platform_(platform), trace_(trace) {}

  // Run in this order at the end of every start; SetScreenSize again after a
  // screen-mode change.
  void SetGameFieldSize() { field_ = {kFieldW, kFieldH}; }
  void SetScreenSize();
  void SetInterfaceScale();

  bool IsPC() const { return platform_.device().IsPC(); }
  SizeRecord GetScreenSize() const { return screen_; }
  SizeRecord GetGameFieldSize() const { return field_; }
  double Kx() const { return static_cast<double>(screen_.w) / kFieldW; }
  double Ky() const { return static_cast<double>(screen_.h) / kFieldH; }
  double GetInterfaceScale() const { return interface_scale_; }

  platform::Value CorrectCoords(platform::Value& params) const;
  platform::Value CorrectCoordsTutorial(const platform::Value& pos) const;
  platform::Value CorrectInterfaceScale(platform::Value& params) const;

 private:
  void AdjustForWideScreen();

  platform::Platform& platform_;
  Trace& trace_;
  SizeRecord field_;
  SizeRecord screen_;
  double interface_scale_ = 1.0;
};

}  // namespace game
