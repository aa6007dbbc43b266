/*
 * Builds longer behaviours from single tracks, hub animations and timers by chaining them through
 * end callbacks. ObjPath calls itself again at the end of each leg, and AngNormWave spreads
 * AngNorm over a group with the counter from GroupCountdown. Need, Need_Simple and PlayFromStatic
 * take the input lock before they play and give it back in the callback, after the follow-up has
 * run. Callbacks capture their arguments by value because they run after the starting method has
 * returned.
 */
#include "game/toolkit/anim_utilities.h"

#include <cmath>
#include <memory>

#include "game/toolkit/anim_effects.h"
#include "game/toolkit/math.h"
#include "game/toolkit/record_fields.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

}  // namespace

void AnimUtilities::Sfx(const std::optional<std::string>& sfx) {
  if (sfx && !sfx->empty()) world_.hubs().ld.sound.SoundSfx(*sfx, {});
}

std::optional<double> AnimUtilities::AngNorm(const std::string& obj, double target, EndFn end,
                                             const Value& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) return std::nullopt;
  const double to = toolkit::AngNorm(target);
  // The start angle is moved to the turn nearest the target before the track is built, so the
  // object does not swing the long way round when the two lie on either side of the wrap.
  const double from = toolkit::AngCloser(toolkit::AngNorm(p.scene().GetNum(obj, Num::ang)), to);
  const double speed = NumberField(params, "speed", 8.0);
  // The power makes long turns relatively quicker than short ones. A turn of 0.5 rad with the
  // defaults takes (0.5 / 8)^0.75 = 0.125 s. A t in the record overrides this.
  const double t = NumberField(params, "t").value_or(
      std::pow(std::abs(to - from) / speed, NumberField(params, "speed_pow", 0.75)));
  const int kind = static_cast<int>(NumberField(params, "interpolation", 3));
  p.tracks().Play(obj, TrackTarget::Of(Num::ang), {{0.0, 0, {from}}, {t, kind, {to}}}, false,
                  std::move(end));
  return t;
}

void AnimUtilities::AngNormWave(const std::vector<std::string>& objs, double target,
                                double wave_x, double wave_y, EndFn end, double speed,
                                const Value& params) {
  const EndFn count = GroupCountdown(static_cast<int>(objs.size()), std::move(end));
  double delay = 0.0;
  for (const std::string& obj : objs) {
    const auto at = world_.platform().scene().PlacementIn(obj);
    // Objects start in order of their distance from the wave point; a speed of zero or less, or an
    // object without a placement, means no delay.
    delay = at && speed > 0 ? std::hypot(at->x - wave_x, at->y - wave_y) / speed : 0.0;
    world_.hubs().ld.StartTimer(delay,
                                [this, obj, target, count, params] {
                                  // AngNorm drops its end callback when the object is missing, so
                                  // the member is counted off here; otherwise the group's end
                                  // would never run.
                                  if (!AngNorm(obj, target, count, params)) count();
                                },
                                {});
  }
  // This closing count makes up the extra one in GroupCountdown and lets an empty list reach its
  // end.
  world_.hubs().ld.StartTimer(delay, count, {});
}

void AnimUtilities::ObjPath(const std::string& obj, const std::vector<platform::Vec2>& path,
                            double speed, EndFn end, const PathOptions& how) {
  // The index is 1-based and names the point the leg runs to, so 2 is the leg from path[0] to
  // path[1].
  const int current = how.first.value_or(2);
  const std::optional<double>& turn_limit = how.turn_limit;
  const std::function<void(int)>& step = how.step;
  platform::Platform& p = world_.platform();
  // This is the normal finish as well as the guard. With three points the calls run with 2, 3 and
  // then 4, and 4 > 3 ends the path. A path of fewer than two points, or an object deleted between
  // legs, also goes straight to the end callback.
  if (current > static_cast<int>(path.size()) || current < 2 || !p.scene().Exists(obj)) {
    if (end) end();
    return;
  }
  const platform::Vec2 a = path[current - 2], b = path[current - 1];
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double t = speed > 0 ? len / speed : 0.0;
  if (turn_limit) {
    const double ang = toolkit::AngGip(a.x, a.y, b.x, b.y, std::nullopt).ang;
    // The turn is capped at the leg's own time, so the object faces its heading by the time it
    // reaches the next point.
    AngNorm(obj, ang, EndFn{}, Value{{"t", std::min(*turn_limit, t)}});
  }
  // The callback gets the 1-based number of the point being left, before the leg's track starts.
  if (step) step(current - 1);
  p.tracks().Play(obj, TrackTarget::Pos(), {{0.0, 0, {a.x, a.y}}, {t, 0, {b.x, b.y}}}, false,
                  [this, obj, path, speed, end, turn_limit, step, current] {
                    ObjPath(obj, path, speed, end,
                            {.turn_limit = turn_limit, .step = step, .first = current + 1});
                  });
}

void AnimUtilities::Need(const std::string& obj, const std::string& animfunc,
                         const BbtOrEnd& then, std::optional<std::string> sfx) {
  Ld& ld = world_.hubs().ld;
  // The lock is released only after the follow-up, so a text or callback started there still runs
  // with input held.
  ld.Lock(1);
  ld.AnimPlay(obj, animfunc, [this, then] {
    Ld& hub = world_.hubs().ld;
    if (const auto* fn = std::get_if<EndFn>(&then)) {
      if (*fn) (*fn)();
    } else if (const auto* id = std::get_if<std::string>(&then); id && !id->empty()) {
      hub.ShowBbt(*id, {});
    }
    hub.Lock(0);
  }, std::move(sfx));
}

void AnimUtilities::PlayCheck(const std::string& obj, const std::string& animfunc,
                              const PlayCheckOptions& how) {
  platform::SceneGraph& scene = world_.platform().scene();
  // If the object is missing or already playing, neither the sound nor the end callback is run.
  if (!scene.Exists(obj) || scene.GetNum(obj, Num::playing) != 0.0) return;
  Sfx(how.sfx);
  world_.hubs().ld.AnimPlay(obj, animfunc, how.end, std::nullopt);
}

std::optional<double> AnimUtilities::ToBegin(const std::string& obj, double last_time, EndFn end,
                                             std::optional<double> acceleration) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj)) {
    world_.hubs().ld.LogTrace({"Error: in ld.Anim.ToBegin, object not exist"});
    return std::nullopt;
  }
  const double f = p.scene().GetNum(obj, Num::frame);
  const double last = last_time * kFrameRate;
  // Past the middle the sprite runs on to its last frame, otherwise back to 0. With last_time 2
  // the last frame is 120: frame 90 goes to 120, and 30 frames at double speed take 0.25 s. The
  // exact middle, 60, goes back to 0.
  const double to = f > last - f ? last : 0.0;
  const double accel = acceleration.value_or(2.0);
  const double t = accel > 0 ? std::abs(f - to) / kFrameRate / accel : 0.0;
  p.tracks().Play(obj, TrackTarget::Of(Num::frame), {{0.0, 0, {f}}, {t, 0, {to}}}, false,
                  std::move(end));
  return t;
}

void AnimUtilities::Need_Simple(const std::string& obj, const ReminderOptions& reminder) {
  Ld& ld = world_.hubs().ld;
  const ReminderAnim& info = reminder.anim;
  ld.Lock(1);
  const double t = info.T.value_or(0.4), v0 = info.value0.value_or(0.0);
  const double dv = info.dvalue.value_or(10.0);
  // The default hop leaves value0 by dvalue and returns: 0, -10, 0 over 0.4 s. Given keys replace
  // it whole, so T, value0 and dvalue then have no effect.
  const TrackKeys keys =
      info.keys.empty() ? TrackKeys{{0.0, 0, {v0}}, {t / 2, 0, {v0 - dv}}, {t, 0, {v0}}}
                        : info.keys;
  const EndFn done = [this, bbt = reminder.bbt, end = reminder.end] {
    Ld& hub = world_.hubs().ld;
    if (bbt && !bbt->empty()) hub.ShowBbt(*bbt, {});
    if (end) end();
    hub.Lock(0);
  };
  const auto target = TrackTarget::Parse(info.anim_type.value_or("pos_y"));
  // A hop that cannot play must still give the input back.
  if (!target || !world_.platform().tracks().Play(obj, *target, keys, false, done)) {
    ld.LogTrace({"Error: in ld.Anim.Need_Simple, the hop cannot play", obj});
    done();
    return;
  }
  // The sound comes after the track has been accepted, so a failed hop stays silent.
  Sfx(reminder.sfx);
}

void AnimUtilities::PlayFromStatic(const std::string& obj, const std::string& once,
                                   const std::string& idle, EndFn then, bool no_lock) {
  Ld& ld = world_.hubs().ld;
  // Without the object the one-off never ends and would hold the lock for good.
  if (!world_.platform().scene().Exists(obj)) {
    ld.LogTrace({"Error: in ld.Anim.PlayFromStatic, object not exist", obj});
    return;
  }
  if (!no_lock) ld.Lock(1);
  ld.AnimPlay(obj, once, [this, obj, idle, then, no_lock] {
    Ld& hub = world_.hubs().ld;
    // The idle loop is started before the follow-up, so a follow-up that plays something else on
    // the object comes after it and is not overridden by it.
    hub.AnimPlay(obj, idle, EndFn{}, std::nullopt);
    if (then) then();
    if (!no_lock) hub.Lock(0);
  }, std::nullopt);
}

}  // namespace game::toolkit
