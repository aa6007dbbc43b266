/*
 * Animates object properties from loosely typed requests and plays stored animations. Set works
 * out a timing and sends each property to a delayed switch, a spiral or a plain tween, so a single
 * call may start several tracks and timers. AnimPlay runs a stored animation and, through AnimEnd,
 * tells the event handlers before the caller's end function. Reverse winds the frame number back
 * to zero.
 */
#include "game/toolkit/anim_core.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/math.h"
#include "game/toolkit/neighbours.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

// On-off properties have no values between, so Set changes them by timer instead of a track.
constexpr std::array<std::string_view, 7> kSwitches = {
    "input", "visible", "active", "inputrect_init", "drag", "realdrag", "croprect_init"};
constexpr int kSpiralSteps = 20;

// Null and false mean at once. True does not, and ends as a type error in Resolve.
bool WithoutTiming(const Value& v) { return v.is_null() || (v.is_boolean() && !v.get<bool>()); }

std::string KindName(const Value& v) {
  if (v.is_string()) return "string";
  if (v.is_boolean()) return "boolean";
  if (v.is_number()) return "number";
  return "table";
}

}  // namespace

bool IsSwitchProperty(std::string_view name) {
  return std::find(kSwitches.begin(), kSwitches.end(), name) != kSwitches.end();
}

// The radius shrinks evenly to 0 while the angle advances, so the last key lies on end. With one
// turn and 20 steps there are 21 keys; at the tenth step the radius is halved and the angle is
// half a turn on.
TrackKeys Spiral(platform::Vec2 start, platform::Vec2 end, const SpiralOptions& how) {
  const AngGipResult dir = AngGip(start.x, start.y, end.x, end.y, std::nullopt);
  const double r_turns = how.turns.value_or(1.0), t = how.time.value_or(1.0);
  // At least one step, since the loop divides by n.
  const int n = std::max(1, how.steps.value_or(kSpiralSteps));
  TrackKeys keys;
  for (int i = 0; i <= n; ++i) {
    const double s = static_cast<double>(i) / n;
    const double r = dir.len * (1.0 - s);
    const double phi = dir.ang + 2.0 * std::numbers::pi * r_turns * s;
    keys.push_back({s * t, 0, {end.x - r * std::cos(phi), end.y + r * std::sin(phi), 0.0}});
  }
  return keys;
}

// The separate end function applies to a plain number alone; the other forms bring their own or
// have none. So 2.5 gives 2.5 seconds with that end, {"time": 2} gives 2 seconds without one, and
// an empty array gives 1 second. A string or true is traced and gives nothing.
std::optional<AnimCore::Timing> AnimCore::Resolve(const AnimTiming& timing, EndFn sixth) {
  if (const auto* fn = std::get_if<EndFn>(&timing)) return Timing{1.0, *fn};
  if (const auto* te = std::get_if<TimedEnd>(&timing))
    return Timing{te->time.value_or(1.0), te->func_end};
  const Value& v = std::get<Value>(timing);
  if (v.is_number()) return Timing{v.get<double>(), std::move(sixth)};
  if (v.is_object()) {
    auto it = v.find("time");
    return Timing{it != v.end() && it->is_number() ? it->get<double>() : 1.0, {}};
  }
  if (v.is_array()) return Timing{!v.empty() && v[0].is_number() ? v[0].get<double>() : 1.0, {}};
  LdTrace(world_, {"ERROR ld.Anim.Set Param - type(slowTimeOrLiquid) ) - " + KindName(v)});
  return std::nullopt;
}

void AnimCore::Tween(const std::string& obj, const std::string& param, double target, double time,
                     int kind) {
  platform::Platform& p = world_.platform();
  const auto num = platform::NumFromName(param);
  if (!num) {
    LdTrace(world_, {"ERROR ld.Anim.Set: not a number parameter", obj, param});
    return;
  }
  double from = p.scene().GetNum(obj, *num);
  // The start angle is adjusted, not the target, so the track still ends on the value asked for.
  if (*num == platform::Num::ang) from = AngCloser(from, target);
  p.tracks().Play(obj, platform::TrackTarget::Of(*num),
                  {{0.0, kind, {from}}, {time, kind, {target}}}, false);
}

void AnimCore::PlaySpiral(const std::string& obj, const Value& props, double turns, double time) {
  platform::Platform& p = world_.platform();
  const platform::Vec2 from{p.scene().GetNum(obj, platform::Num::pos_x),
                            p.scene().GetNum(obj, platform::Num::pos_y)};
  // A coordinate the request leaves out keeps its present value, so a spiral can be asked for with
  // pos_x alone.
  const platform::Vec2 to{platform::ToNumber(props.value("pos_x", Value(from.x))),
                          platform::ToNumber(props.value("pos_y", Value(from.y)))};
  p.tracks().Play(obj, platform::TrackTarget::Pos(),
                  Spiral(from, to, {.turns = turns, .time = time, .steps = kSpiralSteps}), false);
}

void AnimCore::Set(const std::string& obj, const Value& props, const AnimTiming& timing,
                   const AnimSetOptions& how) {
  const std::optional<double>& turns = how.turns;
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(obj) || !props.is_object()) return;
  if (const auto* v = std::get_if<Value>(&timing); v && WithoutTiming(*v)) {
    p.scene().SetParams(obj, props);
    return;
  }
  const std::optional<Timing> t = Resolve(timing, how.end);
  if (!t) return;
  // One spiral track moves both coordinates, so when pos_x has started it, pos_y must not start a
  // second.
  bool spiral_done = false;
  for (auto it = props.begin(); it != props.end(); ++it) {
    const std::string& name = it.key();
    double target = platform::ToNumber(it.value());
    if (name == "alp") target = Clamp(target, 0.0, 1.0);
    if (IsSwitchProperty(name)) {
      // The target doubles as the delay factor: with a time of 2, switching input to 1 happens
      // after 2 seconds, and switching it to 0 has a delay of 0. An object thus becomes usable at
      // the end of its animation and stops being usable at the start.
      world_.hubs().ld.StartTimer(
          target * t->time,
          [&scene = p.scene(), obj, name, target] { scene.SetParam(obj, name, target); }, {});
    } else if ((name == "pos_x" || name == "pos_y") && turns) {
      if (!spiral_done) PlaySpiral(obj, props, *turns, t->time);
      spiral_done = true;
    } else {
      Tween(obj, name, target, t->time, how.kind.value_or(kDefaultKind));
    }
  }
  // The end hangs on its own timer, not on a track, so it is scheduled once however many
  // properties move, even for an empty request.
  if (t->end) world_.hubs().ld.StartTimer(t->time, t->end, {});
}

// A full "audio/" path is kept, another name with a slash gives nothing, and a bare "click"
// becomes "audio/", the current chapter, then "/click". The default chapter serves when the
// current progress has no entry.
std::optional<std::string> AnimCore::SoundPath(const std::string& sfx) {
  if (sfx.starts_with("audio/")) return sfx;
  if (sfx.find('/') != std::string::npos) return std::nullopt;
  const ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  const std::string chapter =
      set != record.progress.end() ? set->second.common.chapter : ProgressCommon{}.chapter;
  return "audio/" + chapter + "/" + sfx;
}

void AnimCore::AnimEnd(const std::string& anim, const std::string& animfunc, const EndFn& end) {
  Ld& ld = world_.hubs().ld;
  if (!ld.LastAnimPlayed) ld.LastAnimPlayed.emplace();
  // The entry is there while the event handlers run, so they can tell which animation ended;
  // afterwards the oldest entry is removed.
  ld.LastAnimPlayed->push_back({anim, animfunc});
  world_.hubs().cmn.CallEventHandler(std::string(kEndEvent), {});
  // The hub may have been replaced by a handler; look it up again.
  auto& played = world_.hubs().ld.LastAnimPlayed;
  if (played && !played->empty()) played->erase(played->begin());
  if (end) end();
}

void AnimCore::AnimPlay(const std::string& anim, const std::string& animfunc, EndFn func_end,
                        std::optional<std::string> sfx) {
  if (anim.empty() && animfunc.empty()) {
    // With nothing to play the end still goes through a timer, so it takes the same deferred route
    // as other hub timers; an empty end becomes a function that does nothing.
    world_.hubs().ld.StartTimer(0.0, func_end ? func_end : [] {}, {});
    return;
  }
  const bool started = world_.platform().anims().Play(
      anim, animfunc,
      [this, anim, animfunc, end = std::move(func_end)] { AnimEnd(anim, animfunc, end); });
  // An animation that did not start stays silent.
  if (!started || !sfx) return;
  if (const auto path = SoundPath(*sfx)) neighbours_.PlayAudio("sfx", *path, false, 0.0);
}

void AnimCore::Reverse(const std::string& anim, EndFn func_end, const AnimReverseOptions& how) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(anim)) {
    LdTrace(world_, {"Error in ld.Anim.Reverse: object not exist", anim});
    return;
  }
  const double frame = p.scene().GetNum(anim, platform::Num::frame);
  // Rewinding takes as long as playing up to this frame did at the normal rate: a frame number of
  // twice kFramesPerSecond takes 2 seconds, and frame 0 takes none.
  const double time = frame / platform::AnimPlayer::kFramesPerSecond;
  p.tracks().Play(anim, platform::TrackTarget::Of(platform::Num::frame),
                  {{0.0, 0, {frame}}, {time, how.interpolation.value_or(0), {0.0}}}, false,
                  std::move(func_end));
  if (how.sfx) world_.hubs().ld.sound.SoundSfx(*how.sfx, {});
}

}  // namespace game::toolkit
