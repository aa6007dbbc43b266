/*
 * Turns scale, alpha, colour and position changes into keyframe tracks handed to the platform's
 * track player. A typical effect reads the object's present values as the key at time 0, works out
 * a duration, and passes the caller's end callback to the track. The group effects stagger their
 * members with hub timers. The two light groups collect the members' ends in a shared counter from
 * GroupCountdown, while ScaleWave times its end by calculation. Single-object effects return
 * nullopt, without playing anything, when the object does not exist.
 */
#include "game/toolkit/anim_effects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/toolkit/record_fields.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

constexpr int kEased = 2;
// Seconds for a fade across the whole alpha range; a partial fade takes its share of this.
constexpr double kLightTime = 0.3;
constexpr double kFlySpeed = 2000.0, kFlyPow = 0.5;

}  // namespace

// Copies of the returned function share one counter through the shared_ptr, so the same callback
// can be given to many tracks and timers. It starts at members + 1 because the closing timer
// counts too: with 3 members the fourth call runs the end. For an empty group the closing call
// alone runs it. Calls beyond zero go negative and do nothing.
EndFn GroupCountdown(int members, EndFn end) {
  auto left = std::make_shared<int>(members + 1);
  return [left, end = std::move(end)] {
    if (--*left == 0 && end) end();
  };
}

void AnimEffects::After(double time, EndFn fn) {
  world_.hubs().ld.StartTimer(time, std::move(fn), {});
}

std::optional<double> AnimEffects::Scale(const std::string& obj, double target, EndFn end,
                                         const ScaleOptions& how) {
  return ScaleXY(obj, target, target, std::move(end), how);
}

// On a missing object the end callback is not called, so a caller that waits for it must look at
// the returned value.
std::optional<double> AnimEffects::ScaleXY(const std::string& obj, double target_x, double target_y,
                                           EndFn end, const ScaleOptions& how) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double sx = p.scene().GetNum(obj, Num::scale_x), sy = p.scene().GetNum(obj, Num::scale_y);
  // One unit of scale takes one second, and the axis with the longer way sets the time for both.
  // From (1, 1) to (1.5, 1.2) the differences are 0.5 and 0.2, so the pair arrives together after
  // 0.5 s.
  const double t = how.time.value_or(std::max(std::abs(sx - target_x), std::abs(sy - target_y)));
  p.tracks().Play(obj, TrackTarget::ScalePair(),
                  {{0.0, 0, {sx, sy}}, {t, how.kind.value_or(kEased), {target_x, target_y}}}, false,
                  std::move(end));
  return t;
}

std::optional<double> AnimEffects::ScaleX(const std::string& obj, double target, EndFn end,
                                          const ScaleOptions& how) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double s = p.scene().GetNum(obj, Num::scale_x);
  const double t = how.time.value_or(std::abs(s - target));
  p.tracks().Play(obj, TrackTarget::Of(Num::scale_x),
                  {{0.0, 0, {s}}, {t, how.kind.value_or(kEased), {target}}}, false, std::move(end));
  return t;
}

std::optional<double> AnimEffects::ScaleY(const std::string& obj, double target, EndFn end,
                                          const ScaleOptions& how) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double s = p.scene().GetNum(obj, Num::scale_y);
  const double t = how.time.value_or(std::abs(s - target));
  p.tracks().Play(obj, TrackTarget::Of(Num::scale_y),
                  {{0.0, 0, {s}}, {t, how.kind.value_or(kEased), {target}}}, false, std::move(end));
  return t;
}

// Each object swells to the peak and settles at its end scale, starting t_step later than the one
// before. Every track is started at once; the stagger lies in the keys, not in timers.
double AnimEffects::ScaleWave(const std::vector<std::string>& objs, double peak, EndFn end,
                              const Value& params) {
  platform::Platform& p = world_.platform();
  const double t_anim = NumberField(params, "t_anim", 0.4);
  const double t_step = NumberField(params, "t_step", 0.075);
  const double t_half = NumberField(params, "t_half", t_anim / 2);
  const int beg = static_cast<int>(NumberField(params, "interpolation_beg", 3));
  const int fin = static_cast<int>(NumberField(params, "interpolation_end", 3));
  const bool has_sound = params.is_object() && params.contains("sound") &&
                         params["sound"].is_string();
  for (std::size_t i = 0; i < objs.size(); ++i) {
    const std::string& obj = objs[i];
    const double s = static_cast<double>(i) * t_step;
    const double sx = p.scene().GetNum(obj, Num::scale_x), sy = p.scene().GetNum(obj, Num::scale_y);
    // Without scale_x_end or scale_y_end an object returns to the scale it has now, so a wave
    // started while an earlier one still runs would keep a half-way scale as its resting value.
    const double ex = NumberField(params, "scale_x_end", sx);
    const double ey = NumberField(params, "scale_y_end", sy);
    // The second key repeats the starting scale at time s and holds the object still until its
    // turn comes.
    p.tracks().Play(obj, TrackTarget::ScalePair(),
                    {{0.0, 0, {sx, sy}},
                     {s, 0, {sx, sy}},
                     {s + t_half, beg, {peak, peak}},
                     {s + t_anim, fin, {ex, ey}}},
                    false);
    if (has_sound) {
      const Value sound = params["sound"];
      After(s, [this, sound] { world_.hubs().ld.sound.SoundSfx(sound, {}); });
    }
  }
  // This counts one step per object, so it lies one t_step behind the last track. Three objects
  // with the defaults start at 0, 0.075 and 0.15 s; the last ends at 0.55 s and the total is 0.625
  // s. An empty list still gives t_anim.
  const double total = static_cast<double>(objs.size()) * t_step + t_anim;
  if (end) After(total, std::move(end));
  return total;
}

std::optional<double> AnimEffects::Light(const std::string& obj, bool up, const LightOptions& how) {
  platform::Platform& p = world_.platform();
  const double max = how.max_alpha.value_or(1.0);
  // A maximum of zero or less is refused here because the duration below divides by it.
  if (!p.scene().Exists(obj) || max <= 0.0) return std::nullopt;
  const double range = how.full_time.value_or(kLightTime);
  const double alpha = p.scene().GetNum(obj, Num::alp);
  const double target = up ? max : 0.0;
  // The fade keeps a constant rate whatever alpha it starts from. With max 0.5, range 0.3 and
  // alpha 0.25, fading up takes 0.25 * 0.3 / 0.5 = 0.15 s; an object already at its target takes 0
  // s.
  const double t = std::abs(target - alpha) * range / max;
  p.tracks().Play(obj, TrackTarget::Of(Num::alp), {{0.0, 0, {alpha}}, {t, kEased, {target}}}, false,
                  how.end);
  return t;
}

// The fade down is started from the end of the fade up, so the caller's end belongs to the second
// fade only.
void AnimEffects::LightBlink(const std::string& obj, EndFn end) {
  Light(obj, true, {.end = [this, obj, end = std::move(end)] { Light(obj, false, {.end = end}); }});
}

void AnimEffects::ObjsLight(const std::vector<std::string>& objs, bool up, EndFn end,
                            const ObjsLightOptions& how) {
  const EndFn count = GroupCountdown(static_cast<int>(objs.size()), std::move(end));
  const double wait = how.step.value_or(0.0);
  const LightOptions light{.max_alpha = how.max_alpha, .full_time = how.full_time, .end = count};
  for (std::size_t i = 0; i < objs.size(); ++i)
    After(static_cast<double>(i) * wait,
          [this, obj = objs[i], up, light] { Light(obj, up, light); });
  // The closing count comes one step after the last member's start and also lets an empty list
  // finish.
  After(static_cast<double>(objs.size()) * wait, count);
}

void AnimEffects::ObjsLightWave(const std::vector<std::string>& objs, const LightWaveParams& wave) {
  const EndFn count = GroupCountdown(static_cast<int>(objs.size()), wave.func_end);
  double delay = 0.0;
  for (const std::string& obj : objs) {
    const auto at = world_.platform().scene().PlacementIn(obj);
    // The delay grows with the distance from the wave's origin: 300 units at speed 1000 start 0.3
    // s late. An object without a placement starts at once.
    delay = at ? std::hypot(at->x - wave.from.x, at->y - wave.from.y) / wave.speed : 0.0;
    After(delay,
          [this, obj, up = wave.up, max_alpha = wave.max_alpha, full_time = wave.full_time, count] {
            Light(obj, up, {.max_alpha = max_alpha, .full_time = full_time, .end = count});
          });
  }
  // After the loop, delay holds the last object's value, not the largest. The order of the counts
  // does not matter, since the end waits for the counter and not for this timer.
  After(delay, count);
}

std::optional<ColorResult> AnimEffects::Color(const std::string& obj, bool to_max, EndFn end,
                                              const Value& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double lo = NumberField(params, "min", 0.35), hi = NumberField(params, "max", 1.0);
  const double range_time = NumberField(params, "t", 0.35);
  // Equal limits leave no range to divide by in the duration.
  if (lo == hi) return std::nullopt;
  const double r = p.scene().GetNum(obj, Num::color_r), g = p.scene().GetNum(obj, Num::color_g),
               b = p.scene().GetNum(obj, Num::color_b);
  const double level = to_max ? hi : lo;
  // The mean of the three channels stands for the present brightness. From white to the default
  // minimum, 0.65 * 0.35 / 0.65 gives the full 0.35 s. All channels end on the same level, so a
  // tint is lost on the way.
  const double t = std::abs(level - (r + g + b) / 3.0) * range_time / std::abs(hi - lo);
  p.tracks().Play(obj, TrackTarget::Colour(),
                  {{0.0, 0, {r, g, b}}, {t, kEased, {level, level, level}}}, false,
                  std::move(end));
  return ColorResult{t, level};
}

std::optional<double> AnimEffects::ColorRGB(const std::string& obj, const ColorRgbParams& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double r = p.scene().GetNum(obj, Num::color_r), g = p.scene().GetNum(obj, Num::color_g),
               b = p.scene().GetNum(obj, Num::color_b);
  const double tr = params.color_r.value_or(1.0), tg = params.color_g.value_or(1.0),
               tb = params.color_b.value_or(1.0);
  // The channel with the longest way sets the time. From (1, 1, 1) to (0.5, 1, 1) the change is
  // 0.5, which takes 0.165 s at the default scale. Channels left out of the record head for 1.
  const double change = std::max({std::abs(r - tr), std::abs(g - tg), std::abs(b - tb)});
  const double t = change * params.t_scale.value_or(0.33);
  const double pause = params.pause.value_or(0.0);
  p.tracks().Play(obj, TrackTarget::Colour(),
                  {{0.0, 0, {r, g, b}},
                   {pause, 0, {r, g, b}},
                   {pause + t, params.interpolation.value_or(kEased), {tr, tg, tb}}},
                  false, params.func_end);
  // The pause is included here, whereas Fly returns its flight time without it.
  return pause + t;
}

std::optional<double> AnimEffects::Fly(const std::string& obj, const FlyParams& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  std::optional<int> kind_x = params.interpolation_x, kind_y = params.interpolation_y;
  // Random kinds replace any given per axis, and since both get set, the flight then runs on
  // separate axis tracks.
  if (params.interpolation_rnd) {
    kind_x = static_cast<int>(p.random().Int(0, 3));
    kind_y = static_cast<int>(p.random().Int(0, 3));
  }
  const double x = p.scene().GetNum(obj, Num::pos_x), y = p.scene().GetNum(obj, Num::pos_y);
  const double dist = std::hypot(params.pos_x - x, params.pos_y - y);
  // With the default power of 0.5, time grows with the square root of distance: 500 units take
  // (500 / 2000)^0.5 = 0.5 s and 2000 units take 1 s. An explicit t bypasses speed and power.
  const double t = params.t.value_or(
      std::pow(dist / params.speed.value_or(kFlySpeed), params.speed_pow.value_or(kFlyPow)));
  const double pause = params.pause.value_or(0.0);
  // Separate tracks let x and y ease differently and so bend the path. Both kinds are needed; with
  // only one given, it is ignored and the shared track below is used.
  if (kind_x && kind_y) {
    p.tracks().Play(obj, TrackTarget::Of(Num::pos_x),
                    {{0.0, 0, {x}}, {pause, 0, {x}}, {pause + t, *kind_x, {params.pos_x}}}, false);
    // Both tracks have the same length, so the end hangs on this one alone and runs once.
    p.tracks().Play(obj, TrackTarget::Of(Num::pos_y),
                    {{0.0, 0, {y}}, {pause, 0, {y}}, {pause + t, *kind_y, {params.pos_y}}}, false,
                    params.func_end);
  } else {
    p.tracks().Play(obj, TrackTarget::Pos(),
                    {{0.0, 0, {x, y}},
                     {pause, 0, {x, y}},
                     {pause + t, params.interpolation.value_or(kEased), {params.pos_x, params.pos_y}}},
                    false, params.func_end);
  }
  return t;
}

}  // namespace game::toolkit
