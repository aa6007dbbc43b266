/*
 * Computes key lists for two animations. Liquid spreads one rise, or a rise and fall, over a row
 * of members with overlapping times and returns the tracks; FallingSinusoid checks its target,
 * fills in defaults and plays the keys from FallingSinusoidKeys.
 */
#include "game/toolkit/track_builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/shared/world.h"

namespace game::toolkit {

namespace {

constexpr int kLiquidKind = 3;
constexpr int kStepsPerCount = 20;

}  // namespace

std::vector<TrackKeys> Liquid(double time, int count, const LiquidOptions& shape,
                              const TraceFn& trace) {
  if (count < 1) return {};
  const double a = shape.min_value.value_or(0.0), b = shape.max_value.value_or(1.0);
  const double o = shape.overlap.value_or(0.0);
  const std::optional<double>& smooth_percent = shape.smooth_percent;
  const std::optional<double>& smooth_time = shape.smooth_time;
  const double n = count;
  // Chosen so that the last member ends exactly at time. With time 3, count 3 and overlap 0.5 the
  // divisor is 2 and the span 1.5; the starts are 0, 0.75 and 1.5, and the last ends at 3.
  const double span = time / ((1.0 - o + o / n) * n);
  // An overlap out of range is only traced; the tracks are still built from it.
  if (o < 0.0 || o > 1.0)
    trace({"Warning: ld.Anim.Liquid percentOverlay wrong value parameter"});
  std::vector<TrackKeys> tracks;
  for (int i = 1; i <= count; ++i) {
    const double s = (i - 1) * span * (1.0 - o);
    const double m = s + span / 2, f = s + span;
    TrackKeys keys = {{0.0, kLiquidKind, {a}}, {0.01 + s, kLiquidKind, {a}}};
    if (!shape.one_way.value_or(false)) {
      keys.push_back({m, kLiquidKind, {b}});
      keys.push_back({f, kLiquidKind, {a}});
    } else if (smooth_percent && smooth_time && *smooth_time < f) {
      // Overshoots, then settles: from 0 to 1 with a percent of 0.1 it reaches 1.1, then returns
      // to 1. smooth_time must be below f to keep this key's time above 0.
      keys.push_back({f - *smooth_time, kLiquidKind, {b + (b - a) * *smooth_percent}});
      keys.push_back({f, kLiquidKind, {b}});
    } else {
      keys.push_back({f, kLiquidKind, {b}});
    }
    tracks.push_back(std::move(keys));
  }
  return tracks;
}

TrackKeys FallingSinusoidKeys(double pos1, double pos2, double time, int iter_count, int kind) {
  const double d = std::abs(pos2 - pos1), h = std::max(pos1, pos2);
  const int m = std::max(iter_count, 1) * kStepsPerCount;
  TrackKeys keys;
  for (int i = 0; i <= m; ++i) {
    const double frac = static_cast<double>(i) / m;
    const double x = frac * 5 * std::numbers::pi;
    // Uses the limit of sin(x)/x at 0, where the division would give NaN. For 2 and 10 the first
    // value is 10 - 8 * 1 = 2; the swing then passes above 10 and ends there at x = 5 * pi,
    // whichever order the two came in.
    const double y = x == 0.0 ? 1.0 : std::sin(x) / x;
    const double v = h - d * y;
    keys.push_back({frac * time, kind, {v, v}});
  }
  return keys;
}

void TrackBuilders::FallingSinusoid(const std::string& obj, double pos1, double pos2,
                                    const std::string& anim_param, const SinusoidParams& params) {
  platform::Platform& p = world_.platform();
  auto target = platform::TrackTarget::Parse(anim_param);
  const bool fits = target && (target->channel == platform::TrackTarget::Channel::Scale ||
                               (target->channel == platform::TrackTarget::Channel::Single &&
                                target->num == platform::Num::ang));
  // A wrong parameter is always logged, but one that takes a single value is still played.
  if (!fits) {
    world_.hubs().ld.LogTrace({"Error: in FallingSinusoid anim_param not correct"});
    if (!target || target->Arity() != 1) return;  // nothing it could play
  }
  // Absent or zero settings take their defaults.
  const double time = params.time.value_or(0.0) != 0.0 ? *params.time : 1.0;
  // A negative count passes here and is raised to 1 in FallingSinusoidKeys.
  const int count = params.iter_count.value_or(0) != 0 ? *params.iter_count : 1;
  p.tracks().Play(obj, *target,
                  FallingSinusoidKeys(pos1, pos2, time, count, params.interpolation.value_or(0)),
                  false, params.func_end);
}

}  // namespace game::toolkit
