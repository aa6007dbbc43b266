#pragma once
// The look of a HUD button or panel: its layout loaded into storage (the
// facade hangs it under the core), its input bindings, and the placement
// that puts it at its wide-screen x or 171 further in on a narrow screen.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "platform/scene_object.h"

namespace game {

struct PlacedLookSetup {
  std::string_view core;  // "int_button_menu"
  std::string_view path;  // look module path
  int direction = 0;      // 0: the look has no placement of its own
  double position = 0.0;  // its x on a wide screen
};

class PlacedLook : public ConstantLook {
 public:
  static constexpr double kNarrowShift = 171;

  explicit PlacedLook(const PlacedLookSetup& setup);

  void Init() override;
  int Direction() const override { return setup_.direction; }
  double Position() const override { return setup_.position; }
  bool WideScreenUpdate() override;

 protected:
  virtual void Bind() {}
  // After the look's root was placed.
  virtual void Placed(bool /*wide*/) {}
  void On(std::string_view object, platform::InputEvent event, std::function<void()> fn);
  // The core's press, when the core is loaded.
  void PressCore();
  void SetCursor(bool hand);

 private:
  PlacedLookSetup setup_;
};

}  // namespace game
