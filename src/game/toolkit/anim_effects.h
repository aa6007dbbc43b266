#pragma once
// Ready-made scale, alpha, colour and flight effects of the toolkit's Anim
// namespace. Each starts from the object's current values and, unless a
// time is given, takes its duration from the distance still to go, which it
// returns. Group variants report through one end callback after every
// member has ended.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/ld_anim_options.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class AnimEffects {
 public:
  explicit AnimEffects(World& world) : world_(world) {}

  std::optional<double> Scale(const std::string& obj, double target, EndFn end,
                              const ScaleOptions& how);
  std::optional<double> ScaleX(const std::string& obj, double target, EndFn end,
                               const ScaleOptions& how);
  std::optional<double> ScaleY(const std::string& obj, double target, EndFn end,
                               const ScaleOptions& how);
  std::optional<double> ScaleXY(const std::string& obj, double target_x, double target_y, EndFn end,
                                const ScaleOptions& how);
  // Wave record: t_anim, t_step, t_half, interpolation_beg, interpolation_end,
  // scale_x_end, scale_y_end, sound. Returns the total time.
  double ScaleWave(const std::vector<std::string>& objs, double peak, EndFn end,
                   const platform::Value& params);

  std::optional<double> Light(const std::string& obj, bool up, const LightOptions& how);
  void LightBlink(const std::string& obj, EndFn end);
  void ObjsLight(const std::vector<std::string>& objs, bool up, EndFn end,
                 const ObjsLightOptions& how);
  void ObjsLightWave(const std::vector<std::string>& objs, const LightWaveParams& wave);

  // Record: min (0.35), max (1), t (0.35 s for the whole range).
  std::optional<ColorResult> Color(const std::string& obj, bool to_max, EndFn end,
                                   const platform::Value& params);
  std::optional<double> ColorRGB(const std::string& obj, const ColorRgbParams& params);
  std::optional<double> Fly(const std::string& obj, const FlyParams& params);

 private:
  void After(double time, EndFn fn);

  World& world_;
};

// Counts the members of a group off; the end runs when all and the closing
// timer have reported.
EndFn GroupCountdown(int members, EndFn end);

}  // namespace game::toolkit
