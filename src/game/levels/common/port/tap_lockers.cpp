/*
 * Blocks taps for a time and runs functions after a delay. The three timed operations fill in a
 * request and share StartTimer, which checks the time, makes a one-shot timer and, if asked,
 * raises the blocker until it fires. The blocker is one on/off input value in the scene, not a
 * count, so the latest write decides.
 */
#include "game/levels/common/port/tap_lockers.h"

#include <cmath>

#include <fmt/format.h>

#include "game/levels/common/port/port_timer_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void TapLockers::Publish() {
  Port& port = world_.hubs().port;
  port.TapDownLocker = [this](int val) { TapDownLocker(val); };
  port.TapDown = [this](std::optional<double> seconds) { TapDown(seconds); };
  port.TapDownEnd = [this] { TapDownEnd(); };
  port.TapDownTimer = [this](std::optional<double> seconds, EndFn end) {
    TapDownTimer(seconds, std::move(end));
  };
  port.callFuncTimer = [this](std::optional<double> seconds, EndFn end) {
    callFuncTimer(seconds, std::move(end));
  };
}

// A missing blocker is traced and nothing else happens; a timer that wanted it still runs and
// still calls its end function.
void TapLockers::SetBlocker(bool on) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(kBlocker)) {
    world_.log().Write(fmt::format("port: the tap blocker '{}' is missing", kBlocker));
    return;
  }
  scene.SetNum(kBlocker, platform::Num::input, on ? 1.0 : 0.0);
}

// 1 turns the blocker on, any other value turns it off.
void TapLockers::TapDownLocker(int val) { SetBlocker(val == 1); }

void TapLockers::TapDownEnd() { SetBlocker(false); }

void TapLockers::TapDown(std::optional<double> seconds) {
  StartTimer({.operation = "TapDown",
              .prefix = kTapDownPrefix,
              .seconds = seconds,
              .blocks = true,
              .end = {}});
}

void TapLockers::TapDownTimer(std::optional<double> seconds, EndFn end) {
  StartTimer({.operation = "TapDownTimer",
              .prefix = kTapDownTimerPrefix,
              .seconds = seconds,
              .blocks = true,
              .end = std::move(end)});
}

// With no blocker to lift, a timer without a function would do nothing, so it is refused here.
void TapLockers::callFuncTimer(std::optional<double> seconds, EndFn end) {
  if (!end) {
    world_.log().Write("port.callFuncTimer: no function to call; no timer started");
    return;
  }
  StartTimer({.operation = "callFuncTimer",
              .prefix = kCallFuncPrefix,
              .seconds = seconds,
              .blocks = false,
              .end = std::move(end)});
}

bool TapLockers::StartTimer(TimerRequest request) {
  const double seconds = request.seconds.value_or(kDefaultSeconds);
  // NaN, infinity and negative times are refused before anything is created; 0 is accepted.
  if (!std::isfinite(seconds) || seconds < 0.0) {
    world_.log().Write(fmt::format("port.{}: the time {} is no time; no timer started",
                                   request.operation, seconds));
    return false;
  }
  platform::Platform& platform = world_.platform();
  const std::optional<std::string> name = PortTimerNames::Free(platform, request.prefix);
  // Created right after the name is found, since the name is only free until some object takes it.
  if (!name || !platform.timers().Create(*name, platform::roots::kLevel)) {
    world_.log().Write(fmt::format("port.{}: no timer could be made", request.operation));
    return false;
  }
  // Raised only once the timer exists: after a failed creation nothing would be left to lift it.
  if (request.blocks) SetBlocker(true);
  World* w = &world_;
  platform.timers().Start(*name, seconds,
                          [this, w, timer = *name, blocks = request.blocks, end = request.end] {
                            // Copied first: deleting the timer ends what holds this call.
                            const EndFn run = end;
                            const std::string own = timer;
                            World* world = w;
                            // Lifted before the end function runs, so a block which that function
                            // sets is not undone here.
                            if (blocks) TapDownEnd();
                            if (run) run();
                            // Deleted last: while the end function runs, the name is still taken,
                            // so a timer it starts gets another one. Only local copies are used by
                            // now.
                            world->platform().scene().Delete(own);
                          });
  return true;
}

}  // namespace game
