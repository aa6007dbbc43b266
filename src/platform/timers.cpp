/*
 * Runs countdowns and stopwatches on scene objects of kind Timer. A timer's duration and action
 * are kept per object in setups_ and outlast a single run, while runs_ holds the progress of what
 * was started. Starting goes through Begin, which first drops the object's earlier run; Tick then
 * moves the runs on until a countdown reaches its duration and its stored action is called.
 */
#include "platform/timers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/time_slack.h"

namespace platform {

// The delete listener captures `this`, so it first checks a weak pointer to alive_, which expires
// when this object is destroyed.
Timers::Timers(SceneGraph& scene, Invoker& invoker) : scene_(scene), invoker_(invoker) {
  std::weak_ptr<bool> alive = alive_;
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) Forget(o);
  });
}

bool Timers::Create(std::string_view name, std::string_view parent) {
  return scene_.Create(ObjectKind::Timer, name, parent) != nullptr;
}

Object* Timers::TimerObject(std::string_view name, std::string_view op) const {
  Object* o = scene_.Find(name);
  if (!o) {
    scene_.Trace(op, name);
    return nullptr;
  }
  if (o->Kind() != ObjectKind::Timer) {
    scene_.GetLog().Write(fmt::format("timers: {}: '{}' is not a timer", op, name));
    return nullptr;
  }
  return o;
}

Timers::Run* Timers::Running(const Object* o) {
  return runs_.Find([o](const Run& r) { return r.object == o; });
}

const Timers::Run* Timers::Running(const Object* o) const {
  return runs_.Find([o](const Run& r) { return r.object == o; });
}

void Timers::SetPlaying(Object& o, bool on) { scene_.SetNum(o, Num::playing, on ? 1.0 : 0.0); }

// Cancelling first keeps one current run per object, which Running relies on. The new run is
// neither paused nor background.
void Timers::Begin(Object& o, bool stopwatch, double duration, double elapsed) {
  Cancel(&o);
  runs_.Compact();
  Run run;
  run.object = &o;
  run.stopwatch = stopwatch;
  run.duration = duration;
  run.elapsed = elapsed;
  runs_.Add(run);
  SetPlaying(o, true);
}

bool Timers::Start(std::string_view name, double seconds, std::function<void()> on_end) {
  Object* o = TimerObject(name, "timer start");
  if (!o) return false;
  if (!std::isfinite(seconds)) {
    scene_.GetLog().Write(fmt::format("timers: start '{}': the time is not a number", name));
    return false;
  }
  // A negative time counts as 0: -2 becomes 0 and ends in the first Tick that advances it.
  seconds = std::max(seconds, 0.0);
  Setup& s = setups_[o];
  s.duration = seconds;
  s.has_duration = true;
  s.action = {invoker_.CurrentOwner(), std::move(on_end)};
  Begin(*o, false, seconds, 0.0);
  return true;
}

bool Timers::StartBackground(std::string_view name, double seconds, std::function<void()> on_end) {
  if (!Start(name, seconds, std::move(on_end))) return false;
  // The mark belongs to this run alone, so a later Play of the same timer is counted by Count
  // again.
  if (Run* r = Running(scene_.Find(name))) r->background = true;
  return true;
}

bool Timers::SetDuration(std::string_view name, double seconds) {
  Object* o = TimerObject(name, "timer duration");
  if (!o) return false;
  if (!std::isfinite(seconds)) {
    scene_.GetLog().Write(fmt::format("timers: duration of '{}' is not a number", name));
    return false;
  }
  Setup& s = setups_[o];
  s.duration = std::max(seconds, 0.0);
  s.has_duration = true;
  // The time already spent stays: 3 s into a countdown of 10 s, a new duration of 5 leaves 2 s.
  if (Run* r = Running(o); r && !r->stopwatch) r->duration = s.duration;
  return true;
}

bool Timers::SetCallback(std::string_view name, std::function<void()> on_end) {
  Object* o = TimerObject(name, "timer callback");
  if (!o) return false;
  // A countdown under way takes the new action too, as Advance reads setups_ only at the end.
  setups_[o].action = {invoker_.CurrentOwner(), std::move(on_end)};
  return true;
}

bool Timers::Play(std::string_view name) {
  Object* o = TimerObject(name, "timer play");
  if (!o) return false;
  const Setup& s = setups_[o];
  double seconds = s.duration;
  // has_duration tells a stored 0 from none stored. The "time" parameter is not stored, so each
  // Play reads it afresh.
  if (!s.has_duration) {
    const auto it = o->extra.find("time");
    seconds = it == o->extra.end() ? 0.0 : ToNumber(*it, 0.0);
    if (!std::isfinite(seconds)) seconds = 0.0;
  }
  Begin(*o, false, std::max(seconds, 0.0), 0.0);
  return true;
}

bool Timers::Stop(std::string_view name) {
  Object* o = TimerObject(name, "timer stop");
  if (!o) return false;
  // A stopwatch keeps its run, only paused, so its reading survives; a countdown's run is dropped
  // and the next Play starts from zero.
  if (Run* r = Running(o); r && r->stopwatch)
    r->paused = true;
  else
    Cancel(o);
  SetPlaying(*o, false);
  runs_.Compact();
  return true;
}

double Timers::Remaining(std::string_view name) const {
  const Run* r = Running(scene_.Find(name));
  return r && !r->stopwatch ? std::max(r->duration - r->elapsed, 0.0) : 0.0;
}

bool Timers::IsPlaying(std::string_view name) const {
  const Run* r = Running(scene_.Find(name));
  return r && !r->paused;
}

std::size_t Timers::Count() const {
  return runs_.CountWhere([](const Run& r) { return !r.stopwatch && !r.background; });
}

bool Timers::StopwatchStart(std::string_view name, double from_seconds) {
  Object* o = TimerObject(name, "stopwatch start");
  if (!o) return false;
  Begin(*o, true, 0.0, std::isfinite(from_seconds) ? from_seconds : 0.0);
  return true;
}

bool Timers::StopwatchPause(std::string_view name) {
  Object* o = TimerObject(name, "stopwatch pause");
  Run* r = o ? Running(o) : nullptr;
  if (!r || !r->stopwatch) return false;
  r->paused = true;
  SetPlaying(*o, false);
  return true;
}

bool Timers::StopwatchResume(std::string_view name) {
  Object* o = TimerObject(name, "stopwatch resume");
  Run* r = o ? Running(o) : nullptr;
  if (!r || !r->stopwatch) return false;
  r->paused = false;
  SetPlaying(*o, true);
  return true;
}

double Timers::StopwatchRead(std::string_view name) const {
  const Object* o = TimerObject(name, "stopwatch read");
  const Run* r = o ? Running(o) : nullptr;
  return r && r->stopwatch ? r->elapsed : 0.0;
}

void Timers::Tick(double dt) {
  runs_.Tick([&](Run& r) { Advance(r, dt); });
}

void Timers::Advance(Run& r, double dt) {
  // A paused run, or one whose object the scene does not advance, gains no time.
  if (r.paused || !scene_.Advances(*r.object)) return;
  r.elapsed += dt;
  // Should six steps of 1/60 s add up to a hair under 0.1, the slack still ends a 0.1 s countdown
  // on the sixth.
  if (r.stopwatch || r.elapsed + kTimeSlack < r.duration) return;
  Object* o = r.object;
  // The run ends and the flag is cleared before the action is called, so an action that plays this
  // timer again keeps its new run and flag.
  runs_.End(r);
  SetPlaying(*o, false);
  // The action stays stored for a later Play; run a copy of it.
  const OwnedCallback action = setups_[o].action;
  invoker_.Call(action, fmt::format("timer end of '{}'", o->Name()));
}

void Timers::Cancel(const Object* o) {
  runs_.EndWhere([o](const Run& r) { return r.object == o; });
}

// The setup is keyed by address, so it must go with the object; a later object at that address
// would otherwise inherit its duration and action.
void Timers::Forget(const Object& o) {
  Cancel(&o);
  setups_.erase(&o);
  runs_.Compact();
}

}  // namespace platform
