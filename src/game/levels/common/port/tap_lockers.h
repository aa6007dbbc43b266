#pragma once
// The tap blocker "obj_port_tap_down": a full-screen input area that swallows
// every tap while its input is on. Each timed block runs its own timer, and
// the first of them to end lets taps through again, even while a later
// block's time has not run out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;

class TapLockers {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kBlocker = "obj_port_tap_down";
  static constexpr double kDefaultSeconds = 0.7;
  static constexpr std::string_view kTapDownPrefix = "port_tap_down_";
  static constexpr std::string_view kTapDownTimerPrefix = "port_tap_down_timer_";
  static constexpr std::string_view kCallFuncPrefix = "port_call_func_timer_";

  explicit TapLockers(World& world) : world_(world) {}

  void Publish();

  // 1 turns the blocker on, anything else off.
  void TapDownLocker(int val);
  void TapDown(std::optional<double> seconds);
  void TapDownEnd();
  void TapDownTimer(std::optional<double> seconds, EndFn end);
  void callFuncTimer(std::optional<double> seconds, EndFn end);

 private:
  struct TimerRequest {
    std::string_view operation;  // for the trace lines
    std::string_view prefix;
    std::optional<double> seconds;
    bool blocks = false;
    EndFn end;
  };
  void SetBlocker(bool on);
  // Makes and starts a self-deleting timer; false (with a trace) when it cannot.
  bool StartTimer(TimerRequest request);

  World& world_;
};

}  // namespace game
