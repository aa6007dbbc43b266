#pragma once
// The death funnel's eye: the pupil follows the pointer, held inside a
// small box, on a named timer that leaving or the lightning ends.
#include <string>

#include "platform/geometry.h"

namespace game {
class HoScene;
}

namespace game::levelext {

class FunnelEye {
 public:
  static constexpr const char* kTimer = "eye_cursor";
  static constexpr const char* kEye = "spr_hodeathfunnel_eye";
  static constexpr const char* kPupil = "spr_hodeathfunnel_pupil";
  static constexpr double kStep = 0.5;
  static constexpr double kFollow = 0.25;
  static constexpr double kMinX = 294, kMaxX = 322, kMinY = 198, kMaxY = 202;

  explicit FunnelEye(HoScene& scene) : scene_(scene) {}

  // Where the pupil goes for a pointer position.
  static platform::Vec2 Clamped(platform::Vec2 pointer);
  // Starts the loop while the pupil exists.
  void Start();
  void Stop();

 private:
  void Tick();

  HoScene& scene_;
};

}  // namespace game::levelext
