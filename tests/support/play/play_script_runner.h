#pragma once
// Plays a script of player steps on the play rig, by the one script runner
// with the injector's hand. Before each step the hint button's answer is
// checked (a wrong hint is noted with the step and the run goes on); at a
// reload point the game is quit and started again in place, through the
// caller's hook when it has one.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/play/injector_hand.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"
#include "support/play/play_script_hint_check.h"
#include "support/play/script_runner.h"

namespace testing_support {

class PlayScriptRunner {
 public:
  // Called at each reload point with the quit-and-restart to run between
  // its looks at the game; none just quits and starts again.
  using Restart = std::function<void()>;
  using ReloadHook =
      std::function<void(PlayRig&, const std::string& point, const Restart& restart)>;

  // Declare the runner after the rig: it leaves the rig's log on its end.
  explicit PlayScriptRunner(PlayRig& rig, ReloadHook reload = {})
      : rig_(rig),
        hand_(rig),
        hints_(rig),
        reload_(std::move(reload)),
        runner_(hand_, {.play = [this](const PlayStep& step) { return PlayAct(step); },
                        .look = [this](const PlayStep& step) { return hints_.Check(step.hint); },
                        .where = [this] { return Where(); }}) {
    rig_.on_run = [this](platform::Platform& p) { runner_.logs().Watch(p.log()); };
  }
  ~PlayScriptRunner() { rig_.on_run = {}; }
  PlayScriptRunner(const PlayScriptRunner&) = delete;
  PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

  ::testing::AssertionResult Run(const std::vector<PlayStep>& steps) {
    for (std::size_t from = 0;;) {
      const ScriptRunner::Stop stop = runner_.RunFrom(steps, from);
      if (!stop.fault.empty()) return ::testing::AssertionFailure() << stop.fault;
      if (!stop.reload_then) return ::testing::AssertionSuccess();
      const std::string point = steps[*stop.reload_then - 1].object;
      Reload(point);
      if (!hand_.WaitInputFree())
        return ::testing::AssertionFailure() << "input still locked after the reload at " << point;
      if (const std::vector<std::string> faults = runner_.logs().Take(); !faults.empty())
        return ::testing::AssertionFailure() << "the reload at " << point << ": the log holds "
                                             << ::testing::PrintToString(faults);
      from = *stop.reload_then;
    }
  }

  // The hint checks that failed, each with its step.
  const std::vector<std::string>& WrongHints() const { return runner_.Noted(); }
  // The same, one to a line, for a failure message.
  std::string WrongHintsText() const {
    std::string out;
    for (const std::string& line : WrongHints()) out += "\n  " + line;
    return out;
  }

 private:
  std::string PlayAct(const PlayStep& step) {
    return step.act ? step.act(rig_) : "nothing to play";
  }

  void Reload(const std::string& point) {
    const Restart restart = [this] { rig_.QuitAndRestart(); };
    if (reload_)
      reload_(rig_, point, restart);
    else
      restart();
  }

  std::string Where() {
    std::string at = "\n  hint now: " + hints_.Hinted().value_or("none");
    const std::optional<platform::Value>& tutorial = rig_.world().record().tutorial;
    if (tutorial && tutorial->contains("state"))
      at += "\n  tutorial: " + (*tutorial)["state"].dump();
    return at;
  }

  PlayRig& rig_;
  InjectorHand hand_;
  PlayHintCheck hints_;
  ReloadHook reload_;
  ScriptRunner runner_;
};

}  // namespace testing_support
