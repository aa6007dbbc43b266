/*
 * Computes a whole fall in advance as position keys and plays it together with a scale and an
 * angle track. A timer at the end of the path stops the tracks, sets the exact final pose and
 * calls the end function. The group functions only choose each member's pause and chain its end
 * function to a shared countdown, leaving the motion itself to ObjDrop.
 */
#include "game/toolkit/drop_effects.h"

#include <algorithm>
#include <cmath>

#include "game/toolkit/anim_effects.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;

// Seconds between path keys; the speeds and gravity in ObjDrop are amounts per such step, not per
// second.
constexpr double kStep = 0.05;
constexpr double kScaleTime = 0.4;
// A fall that has not left its band after this many steps never will.
constexpr int kMaxSteps = 100000;

// Start or end state of a drop, kept as one value so that a reversed drop can swap the two whole.
struct Pose {
  double x = 0, y = 0, sx = 1, sy = 1, ang = 0;
};

}  // namespace

void DropEffects::ObjDrop(const std::string& obj, const DropParams& params) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(obj)) return;
  platform::Random& rnd = p.random();
  double vx = params.v_x ? *params.v_x : static_cast<double>(rnd.Int(-40, 40));
  double vy = params.v_y ? *params.v_y : static_cast<double>(rnd.Int(-80, -40));
  const double va = params.v_a ? *params.v_a : rnd.Real() * 0.75;
  double g = params.g.value_or(40.0);
  if (params.reverse) g = -g;
  vx /= 10.0, vy /= 10.0, g /= 10.0;
  const double y_max = params.y_max.value_or(1000.0), y_min = params.y_min.value_or(-1000.0);
  const double pause = params.pause.value_or(0.0);
  if (vy == 0.0 && g == 0.0) return;  // it would never leave its band

  Pose from{scene.GetNum(obj, Num::pos_x), scene.GetNum(obj, Num::pos_y),
            scene.GetNum(obj, Num::scale_x), scene.GetNum(obj, Num::scale_y),
            scene.GetNum(obj, Num::ang)};
  TrackKeys path;
  if (pause > 0) path.push_back({0.0, 0, {from.x, from.y}});
  path.push_back({pause, 0, {from.x, from.y}});
  double x = from.x, y = from.y, t = pause;
  // With v_y = -60 and g = 40 the steps use -6 and 4: y changes by -6, -2, 2, 6 and so on, a short
  // rise and then the fall. The point that leaves the band is still added, so the path ends just
  // outside it.
  for (int i = 0; i < kMaxSteps && y >= y_min && y <= y_max; ++i) {
    x += vx;
    y += vy;
    vy += g;
    t += kStep;
    path.push_back({t, 0, {x, y}});
  }
  const double scale = params.scale.value_or(1.1);
  // Only the size of the scale is replaced; its sign is kept so that a mirrored object stays
  // mirrored.
  Pose to{x, y, from.sx >= 0 ? scale : -scale, from.sy >= 0 ? scale : -scale,
          from.ang + (rnd.Int(0, 1) == 0 ? va : -va)};
  // The path was computed outwards from the object's place with gravity negated; swapping the ends
  // makes the object arrive there instead. Only the positions trade places, because the key times
  // must keep rising.
  if (params.reverse) {
    std::swap(from, to);
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n / 2; ++i) std::swap(path[i].v, path[n - 1 - i].v);
  }
  const double total = t;
  p.tracks().Play(obj, TrackTarget::ScalePair(),
                  {{0.0, 0, {from.sx, from.sy}},
                   {pause, 0, {from.sx, from.sy}},
                   {pause + kScaleTime, 2, {to.sx, to.sy}}},
                  false);
  p.tracks().Play(obj, TrackTarget::Of(Num::ang),
                  {{0.0, 0, {from.ang}}, {pause, 0, {from.ang}}, {total, 2, {to.ang}}}, false);
  p.tracks().Play(obj, TrackTarget::Pos(), std::move(path), false);
  world_.hubs().ld.StartTimer(
      total,
      [&p, obj, to, end = params.func_end] {
        if (p.scene().Exists(obj)) {
          // The tracks are stopped before the pose is set so that they cannot overwrite it. This
          // also cuts off the scale change when the fall has fewer than eight steps and so ends
          // before its 0.4 seconds.
          for (const auto target : {TrackTarget::Pos(), TrackTarget::ScalePair(),
                                    TrackTarget::Of(Num::ang)})
            p.tracks().Stop(obj, target);
          p.scene().SetParams(obj, {{"pos_x", to.x},
                                    {"pos_y", to.y},
                                    {"scale_x", to.sx},
                                    {"scale_y", to.sy},
                                    {"ang", to.ang}});
        }
        if (end) end();
      },
      {.name = kTimerPrefix + obj});
}

// A member's own end function runs before the count, so the call that completes the group comes
// after it.
EndFn DropEffects::MemberEnd(const EndFn& own, const EndFn& count) {
  if (!own) return count;
  return [own, count] {
    own();
    count();
  };
}

void DropEffects::ObjsDrop(const std::vector<std::string>& objs, EndFn end,
                           const DropGroupOptions& group) {
  const EndFn count = GroupCountdown(static_cast<int>(objs.size()), std::move(end));
  DropParams member = group.drop;
  member.func_end = MemberEnd(group.drop.func_end, count);
  double t = 0.0;
  for (const std::string& obj : objs) {
    // The step is added before use, so the first object waits too: a step of 0.2 gives pauses of
    // 0.2, 0.4 and 0.6. Without a step all start together.
    t += group.step.value_or(0.0);
    member.pause = t;
    ObjDrop(obj, member);
  }
  // This adds one call of count beyond those of the members, and it is the only one when the list
  // is empty.
  world_.hubs().ld.StartTimer(t, count, {});
}

void DropEffects::ObjsDropWave(const std::vector<std::string>& objs, const DropWaveOptions& wave) {
  platform::SceneGraph& scene = world_.platform().scene();
  const EndFn count = GroupCountdown(static_cast<int>(objs.size()), wave.end);
  DropParams member = wave.drop;
  member.func_end = MemberEnd(wave.drop.func_end, count);
  const double cx = wave.wave_x.value_or(512.0), cy = wave.wave_y.value_or(384.0);
  const double v = wave.speed.value_or(1000.0);
  double pause = 0.0;
  for (const std::string& obj : objs) {
    const double dist = std::hypot(scene.GetNum(obj, Num::pos_x) - cx,
                                   scene.GetNum(obj, Num::pos_y) - cy);
    // The pause is the time the wave needs to reach the object: 300 across and 400 down from the
    // centre is 500 away, or 0.5 seconds at speed 1000. A speed of zero or less starts all objects
    // at once.
    pause = v > 0 ? dist / v : 0.0;
    member.pause = pause;
    ObjDrop(obj, member);
  }
  world_.hubs().ld.StartTimer(pause, count, {});
}

}  // namespace game::toolkit
