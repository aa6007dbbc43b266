#pragma once
// Plays a whole play-through script at a real window: the one script
// runner with the window's hand, every step as SDL mouse events at the point
// the headless runner clicks (the middle of the object's input area, through
// the letterbox). The hint is not asked here (the headless run checks it); at
// a reload point the run stops for its caller to close the window and start
// again. A step that reads the screen to play is handed to the chapter's own
// act.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/play/play_script.h"
#include "support/play/script_runner.h"
#include "support/window/window_hand.h"
#include "support/window/window_player.h"

namespace testing_support {

class WindowScriptRunner {
 public:
  // A Play step done at the window; answers "" or what went wrong.
  using PlayAct = std::function<std::string(const PlayStep&, WindowScriptRunner&)>;
  using Stop = ScriptRunner::Stop;

  // Declare the runner after the window's platform: it lets go of its log
  // on its end.
  WindowScriptRunner(platform::Platform& p, WindowPlayer& player, PlayAct play)
      : hand_(p, player),
        play_(std::move(play)),
        runner_(hand_, {.play = [this](const PlayStep& step) {
                  return play_ ? play_(step, *this) : "nothing plays " + step.object;
                }}) {
    runner_.logs().Watch(p.log());
  }
  WindowScriptRunner(const WindowScriptRunner&) = delete;
  WindowScriptRunner& operator=(const WindowScriptRunner&) = delete;

  // From step `from` to the end or the next reload point.
  Stop RunFrom(const std::vector<PlayStep>& steps, std::size_t from) {
    return runner_.RunFrom(steps, from);
  }

  WindowHand& hand() { return hand_; }
  // One plain step by mouse events, without its settle time.
  std::string Act(const PlayStep& step) { return runner_.Act(step); }
  std::string Click(const std::string& object) { return runner_.Click(object); }

 private:
  WindowHand hand_;
  PlayAct play_;
  ScriptRunner runner_;
};

}  // namespace testing_support
