#pragma once
// Utilities of the toolkit's Anim namespace: turning to an angle the short
// way (alone or in a wave), constant-speed motion along a polyline, reminder
// animations under the input lock, idle-only play, a one-off interrupting an
// idle loop and rewinding a sprite animation to its nearer end.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/ld.h"

namespace game {
class World;
}

namespace game::toolkit {

class AnimUtilities {
 public:
  static constexpr double kFrameRate = 60.0;

  explicit AnimUtilities(World& world) : world_(world) {}

  // Record: speed (8 rad/s), speed_pow (0.75), interpolation (3), t.
  std::optional<double> AngNorm(const std::string& obj, double target, EndFn end,
                                const platform::Value& params);
  void AngNormWave(const std::vector<std::string>& objs, double target, double wave_x,
                   double wave_y, EndFn end, double speed, const platform::Value& params);
  void ObjPath(const std::string& obj, const std::vector<platform::Vec2>& path, double speed,
               EndFn end, const PathOptions& how);
  void Need(const std::string& obj, const std::string& animfunc, const BbtOrEnd& then,
            std::optional<std::string> sfx);
  void PlayCheck(const std::string& obj, const std::string& animfunc, const PlayCheckOptions& how);
  std::optional<double> ToBegin(const std::string& obj, double last_time, EndFn end,
                                std::optional<double> acceleration);
  void Need_Simple(const std::string& obj, const ReminderOptions& reminder);
  // (object, one-off function, idle function, follow-up, no lock)
  void PlayFromStatic(const std::string& obj, const std::string& once, const std::string& idle,
                      EndFn then, bool no_lock);

 private:
  void Sfx(const std::optional<std::string>& sfx);

  World& world_;
};

}  // namespace game::toolkit
