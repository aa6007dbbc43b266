#pragma once
// The death funnel's eye: every half second its pupil turns toward the
// pointer, held inside a small box, until the loop's timer is deleted (on
// leaving, and by the lightning's strike).
#include "platform/geometry.h"

namespace game::levelext {

class HoHodeathfunnel;

class FunnelEye {
 public:
  static constexpr const char* kEye = "anm_hodeathfunnel_static_eye";
  static constexpr const char* kPupil = "spr_hodeathfunnel_eye_pupil";
  static constexpr const char* kTimer = "eye_cursor";
  static constexpr double kPeriod = 0.5;
  static constexpr double kTurn = 0.25;
  // The pupil's box, in field coordinates.
  static constexpr double kMinX = 294.0;
  static constexpr double kMaxX = 322.0;
  static constexpr double kMinY = 198.0;
  static constexpr double kMaxY = 202.0;

  explicit FunnelEye(HoHodeathfunnel& scene) : scene_(scene) {}

  // The pointer's place held inside the box.
  static platform::Vec2 Clamped(platform::Vec2 pointer);
  // Starts the loop while the pupil exists.
  void Start();
  void Stop();

 private:
  void Turn();

  HoHodeathfunnel& scene_;
};

}  // namespace game::levelext
