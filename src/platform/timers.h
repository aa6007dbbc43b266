#pragma once
// Timers and stopwatches. A timer is a scene object of kind Timer: counting
// down it runs its action once at the end; as a stopwatch it counts up. Its
// playing flag shows whether it runs. Deleting the object cancels it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/invoker.h"
#include "platform/run_list.h"
#include "platform/scene_graph.h"

namespace platform {

class Timers {
 public:
  Timers(SceneGraph& scene, Invoker& invoker);
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // Makes a Timer object under `parent`.
  bool Create(std::string_view name, std::string_view parent);

  // Each answers false (and traces) for a missing object or one that is no
  // timer. The action never runs inside the call that starts the timer, not
  // even for 0 s; starting a running timer replaces its time and action.
  bool Start(std::string_view name, double seconds, std::function<void()> on_end);
  // As Start, for a countdown that leaves the engine idle: a readout that
  // refreshes itself for ever would otherwise keep every wait from ending.
  bool StartBackground(std::string_view name, double seconds, std::function<void()> on_end);
  bool SetDuration(std::string_view name, double seconds);
  bool SetCallback(std::string_view name, std::function<void()> on_end);
  // Starts with the stored duration (else the object's "time" parameter)
  // and action.
  bool Play(std::string_view name);
  // Halts without running the action; a stopwatch keeps its reading.
  bool Stop(std::string_view name);
  double Remaining(std::string_view name) const;
  bool IsPlaying(std::string_view name) const;
  // Countdowns still to end (a stopwatch never ends and a background
  // countdown never waits on anything, so neither is counted).
  std::size_t Count() const;

  bool StopwatchStart(std::string_view name, double from_seconds = 0.0);
  bool StopwatchPause(std::string_view name);
  bool StopwatchResume(std::string_view name);
  double StopwatchRead(std::string_view name) const;

  void Tick(double dt);

 private:
  struct Setup {
    double duration = 0.0;
    bool has_duration = false;
    OwnedCallback action;
  };
  // A running countdown or a stopwatch, in the order they were started.
  struct Run : RunMarks {
    Object* object = nullptr;
    bool stopwatch = false;
    bool paused = false;
    bool background = false;
    double elapsed = 0.0;  // countdown: time spent; stopwatch: its reading
    double duration = 0.0;
  };

  Object* TimerObject(std::string_view name, std::string_view op) const;
  Run* Running(const Object* o);
  const Run* Running(const Object* o) const;
  void Begin(Object& o, bool stopwatch, double duration, double elapsed);
  void SetPlaying(Object& o, bool on);
  void Advance(Run& r, double dt);
  void Cancel(const Object* o);
  void Forget(const Object& o);

  SceneGraph& scene_;
  Invoker& invoker_;
  std::unordered_map<const Object*, Setup> setups_;
  RunList<Run> runs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
