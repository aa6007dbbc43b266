/*
 * Drives the frame number of animated objects from elapsed time. Play and Reverse both reduce to a
 * Range passed to Start, which records a Run; Tick then advances the runs until they end, loop on
 * or are killed. Runs point at scene objects directly, so a delete listener ends an object's run
 * before the pointer goes stale.
 */
#include "platform/anim_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace platform {

namespace {

// Added before rounding down, so a sum of time steps that falls a hair short still counts as a
// whole frame: 2.9999999999 becomes 3.
constexpr double kEps = 1e-9;
constexpr std::string_view kDefaultFunction = "DoAnim";

bool ReadFrame(const Value& v, int& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Checked before the cast, because converting NaN or a value outside int's range is undefined.
  // Fractions are cut, so 7.9 reads as 7.
  if (!std::isfinite(d) || d < 0 || d > 1e9) return false;
  out = static_cast<int>(d);
  return true;
}

}  // namespace

AnimPlayer::AnimPlayer(SceneGraph& scene, Invoker& invoker) : scene_(scene), invoker_(invoker) {
  // The listener captures this and may outlast the player; alive_ dies with the player, so the
  // expired weak pointer turns a late call into nothing.
  std::weak_ptr<bool> alive = alive_;
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) Kill(&o);
  });
}

bool AnimPlayer::FindRange(const Object& o, std::string_view function, Range& out) const {
  const Value& fns = o.anim_functions;
  const int last = std::max(o.anim_frames - 1, 0);
  if (!fns.is_object() || fns.empty()) {
    if (function != kDefaultFunction || o.anim_frames < 1) return false;
    out = {0, last, false};
    return true;
  }
  const auto it = fns.find(std::string(function));
  if (it == fns.end() || !it->is_object()) return false;
  if (!ReadFrame(it->value("from", Value()), out.from) ||
      !ReadFrame(it->value("to", Value()), out.to))
    return false;
  out.loop = ToBool(it->value("loop", Value(false)));
  // A range past the end is cut to the last frame: with 24 frames, "to" 30 becomes 23. With no
  // frame count there is nothing to cut against and the range stays as given.
  if (o.anim_frames > 0) {
    out.from = std::min(out.from, last);
    out.to = std::min(out.to, last);
  }
  return true;
}

bool AnimPlayer::Play(std::string_view object, std::string_view function,
                      std::function<void()> on_end) {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace("anim play", object);
    return false;
  }
  Range range;
  if (!FindRange(*o, function, range)) {
    scene_.GetLog().Write(
        fmt::format("anim: '{}' has no animation function '{}'", object, function));
    return false;
  }
  Start(*o, range, std::move(on_end));
  return true;
}

bool AnimPlayer::Reverse(std::string_view object, std::function<void()> on_end) {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace("anim reverse", object);
    return false;
  }
  const double f = o->Get(Num::frame);
  // A NaN, infinite or negative frame starts from 0, and the cap keeps the cast within int. From
  // frame 0 the run has no distance to cover and ends on its first advance, callback included.
  const int from = std::isfinite(f) && f > 0 ? static_cast<int>(std::min(std::round(f), 1e9)) : 0;
  Start(*o, {from, 0, false}, std::move(on_end));
  return true;
}

void AnimPlayer::Start(Object& o, Range range, std::function<void()> on_end) {
  // Ending the old run first keeps the rule of one run per object, which IsPlaying and Seek count
  // on when they look up a run by its object.
  Kill(&o);
  runs_.Compact();
  Run run;
  run.object = &o;
  run.from = range.from;
  run.to = range.to;
  run.loop = range.loop;
  // The owner is taken at the start, so the callback later runs for the one who started the play
  // and not for whoever is current during a tick.
  run.on_end = {invoker_.CurrentOwner(), std::move(on_end)};
  runs_.Add(std::move(run));
  scene_.SetNum(o, Num::frame, range.from);
  scene_.SetNum(o, Num::playing, 1.0);
}

bool AnimPlayer::Stop(std::string_view object) {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace("anim stop", object);
    return false;
  }
  Kill(o);
  scene_.SetNum(*o, Num::playing, 0.0);
  runs_.Compact();
  return true;
}

bool AnimPlayer::SetFrame(std::string_view object, int frame) {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace("anim set frame", object);
    return false;
  }
  // Without this a running play would overwrite the chosen frame on its next advance.
  Kill(o);
  runs_.Compact();
  scene_.SetNum(*o, Num::playing, 0.0);
  scene_.SetNum(*o, Num::frame, std::clamp(frame, 0, std::max(o->anim_frames - 1, 0)));
  return true;
}

bool AnimPlayer::IsPlaying(std::string_view object) const {
  const Object* o = scene_.Find(object);
  return o && runs_.Find([o](const Run& r) { return r.object == o; });
}

std::size_t AnimPlayer::Count() const { return runs_.Live(); }

std::size_t AnimPlayer::Finishing() const {
  return runs_.CountWhere(
      [this](const Run& r) { return !r.loop && r.object && scene_.Advances(*r.object); });
}

bool AnimPlayer::Seek(std::string_view object, int frame) {
  const Object* o = scene_.Find(object);
  Run* r = o ? runs_.Find([o](const Run& run) { return run.object == o; }) : nullptr;
  if (!r) return false;
  // A reversed run has from above to, so the bounds are sorted before clamping.
  const int low = std::min(r->from, r->to);
  const int high = std::max(r->from, r->to);
  const int at = std::clamp(frame, low, high);
  // Advance derives the frame from elapsed alone, so seeking means rewriting it: in a run from 10
  // to 40, frame 25 is 15 frames in, or 0.25 s.
  r->elapsed = std::abs(at - r->from) / kFramesPerSecond;
  scene_.SetNum(*r->object, Num::frame, static_cast<double>(at));
  return true;
}

void AnimPlayer::Tick(double dt) {
  runs_.Tick([&](Run& r) { Advance(r, dt); });
}

void AnimPlayer::Advance(Run& r, double dt) {
  // A held object gathers no time, so its run later goes on from the same frame.
  if (!scene_.Advances(*r.object)) return;
  r.elapsed += dt;
  // Counted from the total time, not tick by tick, so a long dt skips frames but the animation
  // keeps its speed.
  const long long steps = static_cast<long long>(std::floor(r.elapsed * kFramesPerSecond + kEps));
  const long long span = std::llabs(static_cast<long long>(r.to) - r.from);
  const int dir = r.to >= r.from ? 1 : -1;
  if (r.loop) {
    // Both ends are shown, hence span + 1: a loop from 10 to 12 gives 10, 11, 12 and then 10
    // again.
    scene_.SetNum(*r.object, Num::frame, static_cast<double>(r.from + dir * (steps % (span + 1))));
    return;
  }
  // From 10 to 12 the span is 2: steps 0 and 1 show 10 and 11, and step 2 falls through to the end
  // below.
  if (steps < span) {
    scene_.SetNum(*r.object, Num::frame, static_cast<double>(r.from + dir * steps));
    return;
  }
  Object* o = r.object;
  // The callback is moved out and the run ended before the call, because the callback may start a
  // new play on this object or delete it. Neither r nor o is touched afterwards.
  OwnedCallback done = std::move(r.on_end);
  runs_.End(r);
  scene_.SetNum(*o, Num::frame, r.to);
  scene_.SetNum(*o, Num::playing, 0.0);
  invoker_.Call(done, fmt::format("animation end of '{}'", o->Name()));
}

void AnimPlayer::Kill(const Object* o) {
  runs_.EndWhere([o](const Run& r) { return r.object == o; });
}

}  // namespace platform
