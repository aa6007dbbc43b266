#pragma once
// How the toolkit's ready-made Anim effects run: what each leaves to its
// default when a field is absent.
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hubs/ld_types.h"

namespace game {

// Anim.Scale, ScaleX, ScaleY and ScaleXY.
struct ScaleOptions {
  std::optional<double> time{};  // follows the distance still to go when absent
  std::optional<int> kind{};     // interpolation kind, 2 when absent
};

// Anim.Light.
struct LightOptions {
  std::optional<double> max_alpha{};  // 1 when absent
  std::optional<double> full_time{};  // seconds for the whole range, 0.3 when absent
  EndFn end{};
};

// Anim.ObjsLight: each member runs Light.
struct ObjsLightOptions {
  std::optional<double> step{};  // wait between members, 0 when absent
  std::optional<double> max_alpha{};
  std::optional<double> full_time{};
};

// Anim.Liquid.
struct LiquidOptions {
  std::optional<double> min_value{};  // the rest value, 0 when absent
  std::optional<double> max_value{};  // the peak, 1 when absent
  std::optional<double> overlap{};    // 0..1
  std::optional<bool> one_way{};
  std::optional<double> smooth_percent{};  // the overshoot fraction
  std::optional<double> smooth_time{};     // the settling time
};

// Anim.Set: a spiral path, the interpolation kind (3 when absent) and the end.
struct AnimSetOptions {
  std::optional<double> turns{};
  std::optional<int> kind{};
  EndFn end{};
};

// AnimReverse: a sound, and the interpolation kind of the last key.
struct AnimReverseOptions {
  std::optional<std::string> sfx{};
  std::optional<int> interpolation{};
};

// Anim.SwitchByAlpha.
struct SwitchByAlphaOptions {
  std::optional<double> time{};
  std::optional<bool> extrapolation{};  // true when absent
};

// Anim.Spiral: turns 1, time 1 s, 20 steps when absent.
struct SpiralOptions {
  std::optional<double> turns{};
  std::optional<double> time{};
  std::optional<int> steps{};
};

// Anim.ObjPath.
struct PathOptions {
  std::optional<double> turn_limit{};  // no turning when absent
  std::function<void(int)> step{};     // told each segment's number as it starts
  std::optional<int> first{};          // the first point to go to, 2 when absent
};

// Anim.PlayCheck: a sound as it starts, and the end.
struct PlayCheckOptions {
  std::optional<std::string> sfx{};
  EndFn end{};
};

// FxBlickAnmObj.
struct BlickAnmOptions {
  std::optional<std::string> res{};  // the particle resource
  bool keep = false;                 // kept, and its name returned
};

// FxBlick: a glint masked by an object, or shown at a point.
struct FxBlickOptions {
  // A particle resource (a path under the interface's resources), or else the root.
  std::optional<std::string> res_or_root{};
  std::optional<std::string> root{};  // "int_top" when absent
};

}  // namespace game
